// The panel from the keyboard: the desktop's tab order, Enter and Space on the buttons, the
// arrow keys on the radio buttons.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const { actionsWithoutTicks, assertCanvasShows } = require('../harness');
const session = require('../session');

// The desktop panel's tab order, less what takes no focus: the captions, the disabled upper y
// bound, and of the radio group all but the checked button.
const TAB_ORDER = ['Start_Button', 'EditA1', 'EditA2', 'EditA3', 'EditB1', 'EditB2', 'EditB3',
    'EditAlfa', 'EditBeta', 'EditX1', 'EditX2', 'EditY1', 'Exit_Button', 'RadioRotZ', 'Button1',
    'TrackBar1'];

describe('keyboard', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
        // The native replay of what the page did is the expected picture.
        await page.recordActions();
    });

    it('tabs through the panel in the desktop order, and back', async () => {
        const seen = [await page.focused()];
        for (let k = 1; k < TAB_ORDER.length; ++k) {
            await page.press('Tab');
            seen.push(await page.focused());
        }
        assert.deepEqual(seen, TAB_ORDER);
        await page.press('Shift+Tab');
        assert.equal(await page.focused(), 'Button1');
    });

    it('presses the buttons with Enter and Space', async () => {
        await page.holdTicks();
        await page.evaluate(() => document.getElementById('Button1').focus());
        await page.press('Enter');
        await page.waitState((s) => s.repaints === 1, 'the Setting');
        await page.evaluate(() => document.getElementById('Start_Button').focus());
        await page.press(' ');
        await page.waitState((s) => s.runs === 1, 'a run');
        await page.tickRunsDone();
        assert.deepEqual(actionsWithoutTicks(await page.actions()), ['setting', 'start z']);
        await assertCanvasShows(page, 'setting\nstart z\ntick 80\n');
    });

    it('moves between the radio buttons with the arrow keys', async () => {
        await page.evaluate(() => document.getElementById('RadioRotZ').focus());
        await page.press('ArrowUp');
        assert.equal(await page.focused(), 'RadioRotY');
        const checked = () => page.evaluate(() => ['RadioRotX', 'RadioRotY', 'RadioRotZ']
            .filter((id) => document.getElementById(id).checked));
        assert.deepEqual(await checked(), ['RadioRotY']);
        await page.press('ArrowUp');
        assert.deepEqual(await checked(), ['RadioRotX']);
        await page.holdTicks();
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        await page.tickRunsDone();
        assert.deepEqual(actionsWithoutTicks(await page.actions()), ['setting', 'start x']);
    });
});
