// The speed bar stands upright with "max" (position 1) at the top and "min" (10) at the bottom,
// and follows the keyboard, the mouse and a finger.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const session = require('../session');

describe('speed bar', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
    });

    // The thumb's middle, in viewport pixels, and the bar's box.
    async function thumb() {
        return page.evaluate(() => {
            const bar = document.getElementById('TrackBar1').getBoundingClientRect();
            const t = document.querySelector('#TrackBar1 .thumb').getBoundingClientRect();
            return { y: t.top + t.height / 2, top: bar.top, bottom: bar.bottom,
                upright: bar.height > 3 * bar.width };
        });
    }

    it('is an upright slider with max at the top', async () => {
        const bar = await page.evaluate(() => {
            const e = document.getElementById('TrackBar1');
            return ['role', 'aria-orientation', 'aria-valuemin', 'aria-valuemax', 'aria-valuenow']
                .map((name) => e.getAttribute(name));
        });
        assert.deepEqual(bar, ['slider', 'vertical', '1', '10', '1']);
        const atMax = await thumb();
        assert.ok(atMax.upright);
        // The thumb's middle is 7 px from either end at the two ends.
        assert.equal(atMax.y - atMax.top, 7);
        await page.setSpeed(10);
        const atMin = await thumb();
        assert.equal(atMin.bottom - atMin.y, 7);
    });

    it('follows the arrow keys, Home and End', async () => {
        await page.evaluate(() => document.getElementById('TrackBar1').focus());
        const steps = [[['ArrowDown', 'ArrowDown', 'ArrowDown'], 4], [['ArrowUp'], 3],
            [['End'], 10], [['PageUp'], 9], [['Home', 'ArrowUp'], 1], [['ArrowRight'], 2],
            [['PageDown'], 3], [['ArrowLeft'], 2]];
        for (const [keys, position] of steps) {
            await page.press(...keys);
            assert.equal(await page.speed(), position, keys.join(' '));
        }
    });

    // Where the thumb's middle can go, from 0 (the top, max) to 1 (the bottom, min).
    for (const pointer of ['mouse', 'touch']) {
        it(`goes where the ${pointer} presses, and along where it drags`, async () => {
            const b = await page.box('TrackBar1');
            const x = b.x + b.width / 2;
            const at = (fraction) => ({ x, y: b.y + 7 + fraction * (b.height - 14) });
            const press = (fraction) => page.drag(pointer, [at(fraction)]);
            for (const [fraction, position] of [[1, 10], [0, 1], [0.5, 6], [4 / 9, 5]]) {
                await press(fraction);
                assert.equal(await page.speed(), position, `pressed at ${fraction}`);
            }
            await page.drag(pointer, [at(0), at(0.3), at(2 / 3)]);
            assert.equal(await page.speed(), 7);
            // Dragged beyond either end, it stops there.
            await page.drag(pointer, [at(0.5), at(1.5)]);
            assert.equal(await page.speed(), 10);
            await page.drag(pointer, [at(0.5), { x: x + 40, y: b.y - 50 }]);
            assert.equal(await page.speed(), 1);
            assert.equal(await page.focused(), 'TrackBar1');
        });
    }
});
