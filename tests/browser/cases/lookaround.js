// Looking around the picture in the page: a drag with the mouse or a finger, the wheel, a pinch
// and the keys on the focused picture. Each new view must be, byte for byte, the native
// program's picture of Setting with the fields the page shows, followed by the same run; a drag
// across an angle that cannot be drawn opens no dialog.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const {
    assertCanvasShows, viewTexts, settingAndRun: runOnce,
} = require('../harness');
const session = require('../session');

describe('looking around', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
        await page.recordActions();
    });

    // The viewport point of the picture's pixel (column, row).
    async function at(column, row) {
        const origin = await page.evaluate(() => {
            const canvas = document.getElementById('Image');
            canvas.scrollIntoView({ block: 'nearest' });
            const r = canvas.getBoundingClientRect();
            return { x: r.left + canvas.clientLeft, y: r.top + canvas.clientTop };
        });
        return { x: origin.x + column, y: origin.y + row };
    }

    const view = () => viewTexts(page);

    const settingAndRun = () => runOnce(page);

    // The canvas is the native picture of the fields typed as the page shows them, Setting and
    // the same run; and the native replay of what the page did, view lines included.
    async function assertSettingInTheShownView() {
        const [alfa, beta, x1, x2, y1] = await view();
        await assertCanvasShows(page,
            `type EditAlfa "${alfa}"\ntype EditBeta "${beta}"\ntype EditX1 "${x1}"\n` +
            `type EditX2 "${x2}"\ntype EditY1 "${y1}"\nleave\nsetting\nstart z\ntick 80\n`);
        const log = await page.actions();
        assert.match(log, /^view /m);
        await assertCanvasShows(page, log);
        const state = await page.state();
        assert.equal(state.faults, 0);
        assert.equal(await page.faultBoxOpen(), false);
    }

    for (const pointer of ['mouse', 'touch']) {
        it(`turns the view with a ${pointer} drag`, async () => {
            await settingAndRun();
            await page.drag(pointer, [await at(250, 250), await at(270, 260), await at(290, 270)]);
            // Half a degree a pixel: right turns the viewer the other way, down looks from higher.
            assert.deepEqual(await view(), ['10.00', '45.00', '-7', '7', '-7', '7']);
            await assertSettingInTheShownView();
            const description = await page.evaluate(() =>
                document.getElementById('Image').getAttribute('aria-description'));
            assert.ok(description.endsWith('Seen from a horizontal angle of 10.00° and a vertical ' +
                'angle of 45.00°; x from -7.00 to 7.00, y from -7.00 to 7.00.'), description);
        });
    }

    it('zooms about the pointer with the wheel', async () => {
        await settingAndRun();
        const point = await at(200, 300);
        await page.evaluate((x, y) => {
            document.getElementById('Image').dispatchEvent(new WheelEvent('wheel', {
                clientX: x, clientY: y, deltaY: -100, deltaMode: 0, bubbles: true,
                cancelable: true,
            }));
        }, point.x, point.y);
        assert.deepEqual(await view(), ['30', '35', '-5.88', '5.32', '-5.88', '5.32']);
        await assertSettingInTheShownView();
    });

    // Two fingers as the pointer events every engine delivers for them.
    it('zooms with a pinch', async () => {
        await settingAndRun();
        const points = [await at(200, 250), await at(300, 250), await at(350, 250)];
        await page.evaluate((p) => {
            const canvas = document.getElementById('Image');
            const send = (type, id, q) => canvas.dispatchEvent(new PointerEvent(type, {
                pointerId: id, pointerType: 'touch', isPrimary: id === 11, clientX: q.x,
                clientY: q.y, button: 0, buttons: type === 'pointerup' ? 0 : 1, bubbles: true,
                cancelable: true,
            }));
            send('pointerdown', 11, p[0]);
            send('pointerdown', 12, p[1]);
            send('pointermove', 12, p[2]);
            send('pointerup', 12, p[2]);
            send('pointerup', 11, p[0]);
        }, points);
        const [alfa, beta, x1, x2] = await view();
        assert.deepEqual([alfa, beta], ['30', '35']);
        // Fingers from 100 to 150 pixels apart: the window two thirds as wide.
        assert.equal(Math.round((Number(x2) - Number(x1)) * 100), 933);
        await assertSettingInTheShownView();
    });

    it('turns and zooms with the keys on the picture, after the panel in the tab order',
        async () => {
            await settingAndRun();
            await page.evaluate(() => document.getElementById('TrackBar1').focus());
            // Copy link, Surface, the guide's "?" and the picture's file buttons stand right under
            // the panel, so they come between.
            const fileButtons = await page.evaluate(() => [...document.querySelectorAll(
                '#FileBar button')].filter((button) => !button.hidden).map((button) => button.id));
            for (const id of ['CopyLink', 'SurfaceButton', 'HelpButton', ...fileButtons, 'Image']) {
                await page.press('Tab');
                assert.equal(await page.focused(), id);
            }
            await page.press('ArrowRight', 'Shift+ArrowUp', '-', 'Control+=');
            assert.deepEqual(await view(), ['25.00', '34.00', '-7.00', '7.00', '-7.00', '7.00']);
            await page.press('ArrowDown', '-');
            assert.deepEqual(await view(), ['25.00', '39.00', '-8.75', '8.75', '-8.75', '8.75']);
            await assertSettingInTheShownView();
        });

    it('drags across a vertical angle of 0 without a fault', async () => {
        await page.typeInto('EditBeta', '10');
        await settingAndRun();
        const path = [];
        for (let row = 250; row >= 225; --row) path.push(await at(250, row));
        await page.drag('mouse', path);
        assert.equal(await page.faultBoxOpen(), false);
        assert.equal((await page.state()).faults, 0);
        assert.equal(await page.value('EditBeta'), '-2.50');
        await assertSettingInTheShownView();
    });
});
