// Exit during a run ends the page: every control disabled, the picture gone, a line saying so,
// and nothing runs any more.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('node:test');

const session = require('../session');
const { SLOW_LIMIT } = require('../pagedriver');

describe('exit', () => {
    it('ends the page during a run', async () => {
        const page = await session.openPage();
        await page.setSpeed(10);
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        await page.waitState((s) => s.stepsDone >= 2, 'the run to make two steps', SLOW_LIMIT);
        await page.clickId('Exit_Button');
        const state = await page.state();
        assert.equal(state.ended, true);
        assert.equal(state.runs, 0);
        const shown = await page.evaluate(() => {
            const controls = [...document.querySelectorAll(
                '#Control_Panel input, #Control_Panel button, #Control_Panel [role=slider]')];
            return {
                controls: controls.length,
                enabled: controls.filter((c) => !c.disabled &&
                    c.getAttribute('aria-disabled') !== 'true').map((c) => c.id),
                focusable: controls.filter((c) => c.tabIndex >= 0 && !c.disabled).map((c) => c.id),
                ended: !document.getElementById('Ended').hidden,
                endedText: document.getElementById('Ended').textContent,
                picture: document.getElementById('Image').getClientRects().length > 0,
            };
        });
        assert.deepEqual(shown, { controls: 19, enabled: [], focusable: [], ended: true,
            endedText: shown.endedText, picture: false });
        assert.match(shown.endedText, /Reload the page/);
        // Nothing moves the speed bar any more.
        await page.clickId('TrackBar1', 0, 50);
        assert.equal(await page.speed(), 10);
        // Nothing runs any more: the pacing timer is stopped.
        const after = await page.state();
        assert.equal(after.ticking, false);
        assert.equal(after.repaints, state.repaints);
    });
});
