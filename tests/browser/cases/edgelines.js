// Lines up to the edge in the page: zoomed in on the default run, the notice under the picture
// says how many lines reach beyond it; the switch draws every line up to the edge, exactly as the
// native program does for the same actions (its replay of what the page did, and typing the
// view, Setting and the same run with the switch on); a link carries the switch.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const { assertCanvasShows, VIEW_FIELDS } = require('../harness');
const { waitFor } = require('../pagedriver');
const session = require('../session');

// The upper y bound follows from the others when a bound is left.
const VIEW = VIEW_FIELDS.filter((name) => name !== 'EditY2');
const NOTICE = /^(\d+) of (\d+) lines reach beyond the picture: switch on Lines up to the edge$/;

describe('lines up to the edge', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
        await page.recordActions();
    });

    const notice = () => page.evaluate(() => document.getElementById('EdgeNotice').textContent);
    const switchedOn = () => page.evaluate(() => document.getElementById('EdgeSwitch').checked);

    // The script that types the view the page shows and draws it with Setting and one run.
    async function typedView(lines) {
        let script = lines ? 'lines edge\n' : '';
        for (const name of VIEW) script += `type ${name} "${await page.value(name)}"\n`;
        return `${script}leave\nsetting\nstart z\ntick 80\n`;
    }

    it('says what a zoomed picture leaves out until it is switched on', async () => {
        assert.equal(await switchedOn(), false);
        await page.holdTicks();
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        await page.tickRunsDone();
        assert.equal(await notice(), ''); // the default view holds every line
        const bar = await page.box('PictureBar');
        // Three wheel notches in about the middle of the picture.
        await page.evaluate(() => {
            const canvas = document.getElementById('Image');
            const r = canvas.getBoundingClientRect();
            canvas.dispatchEvent(new WheelEvent('wheel', {
                clientX: r.left + canvas.clientLeft + 250, clientY: r.top + canvas.clientTop + 250,
                deltaY: -300, deltaMode: 0, bubbles: true, cancelable: true,
            }));
        });
        const said = NOTICE.exec(await notice());
        assert.ok(said, await notice());
        assert.equal(said[2], '84');
        assert.ok(Number(said[1]) > 42, said[1]);
        await assertCanvasShows(page, await typedView(false));
        // The notice moves nothing on the page: it stands inside the picture's bottom edge.
        assert.deepEqual(await page.box('PictureBar'), bar);
        const placed = await page.evaluate(() => {
            const canvas = document.getElementById('Image');
            const picture = canvas.getBoundingClientRect();
            const box = document.getElementById('EdgeNotice').getBoundingClientRect();
            const left = picture.left + canvas.clientLeft;
            const bottom = picture.top + canvas.clientTop + canvas.clientHeight;
            return [box.left - left, box.width - canvas.clientWidth, box.bottom - bottom,
                box.height > 0];
        });
        assert.deepEqual(placed.map((d) => (typeof d === 'number' ? Math.round(d) : d)),
            [0, 0, 0, true]);

        await page.clickId('EdgeSwitch');
        assert.equal(await switchedOn(), true);
        assert.equal(await notice(), '');
        const log = await page.actions();
        assert.match(log, /^lines edge$/m);
        await assertCanvasShows(page, log);
        await assertCanvasShows(page, await typedView(true));

        await page.clickId('EdgeLabel');
        assert.equal(await switchedOn(), false);
        assert.equal(await notice(), said[0]);
        await assertCanvasShows(page, await page.actions());
        await assertCanvasShows(page, await typedView(false));
        assert.equal((await page.state()).faults, 0);
    });

    it('takes the switch from a link and writes it into Copy link\'s', async () => {
        await page.goto('about:blank');
        page = await session.openPage(`${session.url}#x=-2,2&y=-2&axis=x&lines=edge&start`);
        // The run the link starts, its ticks given here.
        await page.holdTicks();
        await page.tickRunsDone();
        assert.equal(await switchedOn(), true);
        await assertCanvasShows(page,
            'lines edge\ntype EditX1 "-2"\ntype EditX2 "2"\ntype EditY1 "-2"\nleave\nsetting\n' +
            'start x\ntick 80\n');
        // Copy link, its text caught where the page writes it.
        await page.evaluate(() => {
            window.copied = null;
            if (navigator.clipboard) {
                navigator.clipboard.writeText = (text) => {
                    window.copied = text;
                    return Promise.resolve();
                };
            }
            window.addEventListener('copy', (event) => {
                window.copied = event.clipboardData.getData('text/plain');
            });
        });
        await page.clickId('CopyLink');
        const copied = await waitFor(() => page.evaluate(() => window.copied), 'the copy');
        assert.equal(copied, `${session.url}#A=3,-3,-5&B=3,3,5&view=30,35&x=-2,2&y=-2&axis=x&` +
            'lines=edge&speed=1&start');
    });

    it('speaks the page\'s language', async () => {
        await page.goto('about:blank');
        page = await session.openPage(`${session.url}#lang=de&x=-2,2&y=-2&start`);
        // The run the link starts, its ticks given here.
        await page.holdTicks();
        await page.tickRunsDone();
        assert.equal(await page.evaluate(() =>
            document.getElementById('EdgeLabel').textContent), 'Linien bis zum Rand');
        assert.match(await notice(), /^\d+ von 84 Linien reichen über das Bild hinaus: „Linien bis zum Rand“ einschalten$/);
    });
});
