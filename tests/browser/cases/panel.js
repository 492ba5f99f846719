// The page's panel against the panel table, which the desktop's panel is built from too: every
// control, and nothing else, with its row's kind, text, accessible name and description, bound,
// state and tab position, read from the page's document.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const { PANEL_TABLE } = require('../harness');
const { readPanel } = require('../readpanel');
const session = require('../session');

describe('panel table', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
    });

    it('shows every control of the table, in its order, as its row says', async () => {
        const shown = await page.evaluate(readPanel);
        assert.deepEqual(shown.map((c) => c.name), PANEL_TABLE.controls.map((c) => c.name));
        for (const [k, row] of PANEL_TABLE.controls.entries()) {
            const { tab, place, captionRoom, ...expected } = row;
            const { tabbable, ...got } = shown[k];
            assert.deepEqual(got, expected, row.name);
            // Every control with a tab position can take the focus, none other, and the tab
            // positions follow the document's order.
            assert.equal(tabbable, tab >= 0, row.name);
        }
        const tabs = PANEL_TABLE.controls.filter((c) => c.tab >= 0).map((c) => c.tab);
        assert.deepEqual(tabs, [...tabs].sort((a, b) => a - b));
    });

    it('names and describes the panel as the table does', async () => {
        const part = await page.evaluate(() => {
            const section = document.getElementById('PanelPart');
            const title = document.getElementById(section.getAttribute('aria-labelledby'));
            return { title: title.textContent, description: section.getAttribute('aria-description') };
        });
        assert.deepEqual(part, { title: PANEL_TABLE.title,
            description: PANEL_TABLE.accessibleDescription });
        assert.equal(PANEL_TABLE.accessibleName, PANEL_TABLE.title);
    });
});
