// The three faults, each in exactly one modal dialog with its text, and what survives them.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const { WHITE, actionsWithoutTicks, assertCanvasShows } = require('../harness');
const { waitFor } = require('../pagedriver');
const session = require('../session');

describe('faults', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
        // The native replay of what the page did is the expected picture.
        await page.recordActions();
    });

    // The dialog is open, titled, focused on OK, after the fault numbered `count`; its text.
    async function dialogText(count) {
        await waitFor(() => page.faultBoxOpen(), 'the fault dialog');
        const dialog = await page.evaluate(() => ({
            role: document.getElementById('FaultBox').getAttribute('role'),
            title: document.getElementById('FaultTitle').textContent,
            text: document.getElementById('FaultText').textContent,
            dialogs: document.querySelectorAll('dialog[open]').length,
        }));
        assert.deepEqual([dialog.role, dialog.title, dialog.dialogs],
            ['alertdialog', 'hyperboloid', 1]);
        assert.equal(await page.focused(), 'FaultOK');
        assert.equal((await page.state()).faults, count);
        return dialog.text;
    }

    async function answer(key = 'Enter') {
        await page.press(key);
        await waitFor(async () => !(await page.faultBoxOpen()), 'the dialog to close');
        assert.equal((await page.state()).faultBoxOpen, false);
    }

    it('keeps the shown picture on a zero vertical angle', async () => {
        await page.clickId('Button1');
        await page.typeInto('EditBeta', '0');
        await page.clickId('Button1');
        assert.equal(await dialogText(1), 'Floating point division by zero.');
        await answer();
        // The surface is white, but the handler does not repaint: the canvas keeps the picture.
        const output = await assertCanvasShows(page,
            'setting\ntype EditBeta "0"\nsetting\nanswer\n');
        assert.ok(!(await page.canvas()).equals(WHITE));
        assert.match(output, /fault Floating point division by zero\./);
        assert.equal((await page.state()).faults, 1);
    });

    it('faults on equal x bounds, answered with Escape', async () => {
        await page.clickId('Button1');
        await page.typeInto('EditX2', '-7');
        await page.press('Tab');
        assert.equal(await page.value('EditY2'), '-7.00');
        await page.clickId('Button1');
        assert.equal(await dialogText(1), 'Floating point division by zero.');
        await answer('Escape');
        await assertCanvasShows(page, 'setting\ntype EditX2 "-7"\nleave\nsetting\nanswer\n');
    });

    it('faults on an overflowing bound when the field is left', async () => {
        await page.typeInto('EditX2', '1e400');
        await page.press('Tab');
        assert.equal(await dialogText(1), 'Floating point overflow.');
        await answer();
        // The focus goes where Tab sent it; the upper bound keeps its text.
        assert.equal(await page.focused(), 'EditY1');
        assert.equal(await page.value('EditY2'), '7');
        // Leaving EditY1 reads the bounds again, so going back to mend EditX2 faults once more.
        await page.clickId('EditX2');
        assert.equal(await dialogText(2), 'Floating point overflow.');
        await answer();
        assert.equal(await page.focused(), 'EditX2');
        await page.typeInto('EditX2', '7');
        await page.clickId('Button1');
        const script = 'type EditX2 "1e400"\nleave\nanswer\nleave\nanswer\ntype EditX2 "7"\n' +
            'leave\nsetting\n';
        assert.deepEqual(actionsWithoutTicks(await page.actions()), script.trim().split('\n'));
        await assertCanvasShows(page, script);
        assert.equal((await page.state()).faults, 2);
    });

    it('ends a run that faults and keeps its picture', async () => {
        // Seen from straight above, points far up the z axis project near the middle; the first
        // turn about x throws them beyond any pixel.
        const fields = [['EditBeta', '90'], ['EditA1', '0'], ['EditA2', '0'], ['EditA3', '1e10'],
            ['EditB1', '1'], ['EditB2', '1'], ['EditB3', '1']];
        let script = '';
        for (const [name, text] of fields) {
            await page.typeInto(name, text);
            script += `type ${name} "${text}"\n`;
        }
        await page.clickId('Button1');
        await page.clickId('RadioRotX');
        await page.clickId('Start_Button');
        assert.equal(await dialogText(1), 'Invalid floating point operation.');
        await answer();
        assert.equal((await page.state()).runs, 0);
        await assertCanvasShows(page, `${script}setting\nstart x\nanswer\n`);
    });

    it('lets a run go on at once when a tick came while the dialog was open', async () => {
        await page.holdTicks();
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        await page.tick(3);
        await page.typeInto('EditX2', '-7');
        await page.clickId('Button1'); // leaving EditX2 first, then equal bounds
        assert.equal(await dialogText(1), 'Floating point division by zero.');
        const steps = (await page.state()).stepsDone;
        await page.tick();
        const ticked = await page.state();
        assert.deepEqual([ticked.timerTick, ticked.stepsDone], [true, steps]); // nothing runs
        await answer();
        await page.tickRunsDone();
        const log = await page.actions();
        assert.deepEqual(actionsWithoutTicks(log), ['setting', 'start z', 'type EditX2 "-7"',
            'leave', 'setting', 'answer']);
        const lines = log.split('\n');
        assert.match(lines[lines.indexOf('answer') - 1], /^tick/);
        const output = (await assertCanvasShows(page, log)).split('\n');
        // The answer itself ends the run's wait: a repaint before any further tick.
        assert.match(output[output.indexOf('> answer') + 1], /^repaint/);
    });
});
