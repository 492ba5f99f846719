// Settings and runs: the canvas equals, byte for byte, the native program's picture.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const { WHITE, actionsWithoutTicks, assertCanvasShows } = require('../harness');
const session = require('../session');

const BOUNDS = ['EditX1', 'EditX2', 'EditY1'];

describe('pictures', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
        // The native replay of what the page did is the expected picture.
        await page.recordActions();
    });

    // Types each field (Tab out of a bound), presses Setting; returns the script of it.
    async function settingWith(fields) {
        let script = '';
        for (const [name, text] of fields) {
            await page.typeInto(name, text);
            script += `type ${name} "${text}"\n`;
            if (BOUNDS.includes(name)) {
                await page.press('Tab');
                script += 'leave\n';
            }
        }
        await page.clickId('Button1');
        return `${script}setting\n`;
    }

    it('draws the default Setting', async () => {
        assert.ok((await page.canvas()).equals(WHITE));
        await page.clickId('Button1');
        const output = await assertCanvasShows(page, 'setting\n');
        assert.doesNotMatch(output, /fault/);
        assert.ok(!(await page.canvas()).equals(WHITE));
    });

    const windows = [
        // The upper bound follows: -7 + (-7 - 7).
        ['a mirrored world window', [['EditX1', '7'], ['EditX2', '-7']], '-21.00'],
        ['a zoomed world window', [['EditX1', '-1.5'], ['EditX2', '2'], ['EditY1', '-0.5']],
            '3.00'],
        ['texts that are no numbers', [['EditA1', '1,5'], ['EditA2', 'abc'], ['EditB3', '-7 ']],
            '7'],
    ];
    for (const [what, fields, upper] of windows) {
        it(`draws ${what}`, async () => {
            const script = await settingWith(fields);
            assert.equal(await page.value('EditY2'), upper);
            assert.equal((await page.state()).faultBoxOpen, false);
            await assertCanvasShows(page, script);
        });
    }

    // About z paced by the page's own timer from Start to the run's end; about x and y by ticks
    // given here, which the timer gives as well: each axis's picture, and the timer's whole run
    // once.
    for (const [radio, axis] of [['RadioRotX', 'x'], ['RadioRotY', 'y'], ['RadioRotZ', 'z']]) {
        it(`traces a whole run about ${axis}`, async () => {
            const paced = axis === 'z';
            if (!paced) await page.holdTicks();
            await page.clickId('Button1');
            await page.clickId(radio);
            await page.clickId('Start_Button');
            if (paced) await page.waitRunsDone();
            else await page.tickRunsDone();
            assert.deepEqual(actionsWithoutTicks(await page.actions()), ['setting', `start ${axis}`]);
            // A whole run ends where it ends whenever its ticks came.
            const output = await assertCanvasShows(page, `setting\nstart ${axis}\ntick 80\n`);
            assert.match(output, /repaint 81\b/);
            assert.doesNotMatch(output, /repaint 82\b/);
        });
    }

    it('nests a run about another axis inside a run', async () => {
        await page.holdTicks();
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        await page.tick(5);
        await page.clickId('RadioRotX');
        await page.clickId('Start_Button');
        assert.equal((await page.state()).runs, 2);
        await page.tickRunsDone();
        const log = await page.actions();
        assert.deepEqual(actionsWithoutTicks(log), ['setting', 'start z', 'start x']);
        assert.match(await assertCanvasShows(page, log), /repaint 161\b/);
    });

    it('takes a Setting during a run', async () => {
        await page.holdTicks();
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        await page.tick(5);
        await page.typeInto('EditAlfa', '60');
        await page.clickId('Button1');
        await page.tickRunsDone();
        const log = await page.actions();
        assert.deepEqual(actionsWithoutTicks(log),
            ['setting', 'start z', 'type EditAlfa "60"', 'setting']);
        await assertCanvasShows(page, log);
    });
});
