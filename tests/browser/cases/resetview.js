// Reset view, the button under the picture and Home on the focused picture: the angle and window
// fields go back to the texts of the last Setting, and the picture is, byte for byte, the native
// program's picture of that Setting and the run since, and the native replay of what the page
// did. Zooming out stops while every bound still shows whole in its field.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const {
    assertCanvasShows, VIEW_FIELDS: VIEW, viewTexts, settingAndRun: runOnce,
} = require('../harness');
const session = require('../session');

describe('reset view', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
        await page.recordActions();
    });

    const view = () => viewTexts(page);

    const settingAndRun = () => runOnce(page);

    async function focusPicture() {
        await page.evaluate(() => document.getElementById('Image').focus());
    }

    function resetDisabled() {
        return page.evaluate(() => document.getElementById('ResetView').disabled);
    }

    for (const how of ['button', 'Home']) {
        it(`goes back to the last Setting's view with ${how === 'Home' ? 'Home' : 'the button'}`,
            async () => {
                await page.typeInto('EditAlfa', '40');
                await settingAndRun();
                await focusPicture();
                await page.press('ArrowRight', 'ArrowDown', '-', '-');
                await page.typeInto('EditBeta', '70'); // typed, not set
                assert.deepEqual(await view(),
                    ['35.00', '70', '-10.94', '10.94', '-10.94', '10.94']);
                if (how === 'button') {
                    await page.clickId('ResetView');
                } else {
                    await focusPicture();
                    await page.press('Home');
                }
                assert.deepEqual(await view(), ['40', '35', '-7', '7', '-7', '7']);
                await assertCanvasShows(page, 'type EditAlfa "40"\nsetting\nstart z\ntick 80\n');
                const log = await page.actions();
                assert.match(log, /^reset$/m);
                await assertCanvasShows(page, log);
                assert.equal((await page.state()).faults, 0);
            });
    }

    it('does nothing before the first Setting', async () => {
        assert.equal(await resetDisabled(), true);
        await page.typeInto('EditAlfa', '50');
        await focusPicture();
        await page.press('Home');
        assert.equal(await page.value('EditAlfa'), '50');
        assert.doesNotMatch(await page.actions(), /^reset$/m);
        await page.clickId('Button1');
        assert.equal(await resetDisabled(), false);
    });

    it('stops zooming out while every bound shows whole in its field', async () => {
        await settingAndRun();
        await focusPicture();
        for (let k = 0; k < 30; ++k) await page.press('-');
        assert.deepEqual(await view(), ['30', '35', '-81.50', '81.50', '-81.50', '81.50']);
        await assertCanvasShows(page, await page.actions());
        // Those texts, and the widest the rule lets a field hold, are shown whole; the measure
        // does see a text that is not.
        const TEXTS = ['-99.99', '99.99', '-109649.12'];
        const overflowing = await page.evaluate((names, texts) => {
            const wide = [];
            for (const name of names) {
                const field = document.getElementById(name);
                const shown = field.value;
                for (const text of [shown, ...texts]) {
                    field.value = text;
                    if (field.scrollWidth > field.clientWidth) wide.push(`${name} ${text}`);
                }
                field.value = shown;
            }
            return wide;
        }, VIEW.slice(2), TEXTS);
        assert.deepEqual(overflowing, VIEW.slice(2).map((name) => `${name} -109649.12`));
    });
});
