// At a desktop's width: the panel's 31 controls where the desktop has them, every caption in the
// one label size, whole, a caption wider than its place grown rightwards; and the picture's
// pixels as sharp squares on a screen of two device pixels a CSS pixel.
'use strict';

const assert = require('node:assert/strict');
const { afterEach, beforeEach, describe, it } = require('node:test');

const { PANEL_TABLE, replay } = require('../harness');
const session = require('../session');

// The desktop panel's controls: left, top, width and height in its client area, from the panel
// table.
const LAYOUT = Object.fromEntries(PANEL_TABLE.controls.map((c) => [c.name, c.place]));

describe('layout', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
    });

    it('puts the controls at the desktop places', async () => {
        const boxes = await page.evaluate((ids) => {
            const panel = document.getElementById('Control_Panel');
            const origin = panel.getBoundingClientRect();
            const result = {};
            for (const id of ids) {
                let element = document.getElementById(id);
                // A radio button's place is that of its label, which holds its caption.
                if (element.type === 'radio') element = element.parentElement;
                const r = element.getBoundingClientRect();
                result[id] = [r.left - origin.left - panel.clientLeft,
                    r.top - origin.top - panel.clientTop, r.width, r.height,
                    getComputedStyle(element).fontSize, element.scrollWidth - element.clientWidth];
            }
            return result;
        }, Object.keys(LAYOUT));
        assert.equal(Object.keys(boxes).length, 31);
        for (const [name, [left, top, width, height]] of Object.entries(LAYOUT)) {
            const [gotLeft, gotTop, gotWidth, gotHeight, fontSize, clipped] = boxes[name];
            assert.deepEqual([name, gotLeft, gotTop, gotHeight], [name, left, top, height]);
            if (name.startsWith('StaticText')) {
                assert.equal(fontSize, '15px', name);
                assert.ok(gotWidth >= width, `${name} is ${gotWidth} wide`);
                assert.ok(clipped <= 0, `${name} is cut`);
            } else {
                assert.equal(gotWidth, width, name);
            }
        }
    });
});

// At two device pixels per CSS pixel, each surface pixel is a square of four device pixels of
// exactly its colour: nearest-neighbour, never smoothed.
describe('high density', { skip: !session.can('deviceScale') }, () => {
    let page;
    beforeEach(async () => {
        page = session.page;
        await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: 2 });
        await page.open(session.url);
    });
    afterEach(() => page.resetViewport());

    it('shows each surface pixel as four device pixels', async () => {
        assert.equal(await page.evaluate(() => devicePixelRatio), 2);
        await page.clickId('Button1');
        const { picture } = replay('setting\n');
        const origin = await page.evaluate(() => {
            const canvas = document.getElementById('Image');
            const r = canvas.getBoundingClientRect();
            return { x: r.left + canvas.clientLeft, y: r.top + canvas.clientTop };
        });
        await page.settled();
        const shot = await page.screenshot({ ...origin, width: 500, height: 500 });
        assert.deepEqual([shot.width, shot.height], [1000, 1000]);
        let wrong = 0;
        for (let y = 0; y < 1000; ++y) {
            for (let x = 0; x < 1000; ++x) {
                const k = 4 * ((y >> 1) * 500 + (x >> 1));
                wrong += shot.rows[y].compare(picture, k, k + 3, 3 * x, 3 * x + 3) !== 0;
            }
        }
        assert.equal(wrong, 0, 'device pixels that are not their surface pixel');
    });
});
