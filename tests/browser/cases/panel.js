// The page's panel against the panel table, which the desktop's panel is built from too: every
// control, and nothing else, with its row's kind, text, accessible name and description, bound,
// state and tab position, read from the page's document.
'use strict';

const assert = require('node:assert/strict');
const { beforeEach, describe, it } = require('node:test');

const { PANEL_TABLE } = require('../harness');
const session = require('../session');

// What the document shows of each control of the panel, in document order.
function readPanel() {
    const kindOf = (element) => {
        if (element.tagName === 'BUTTON' && element.type === 'button') return 'button';
        if (element.tagName === 'INPUT' && element.type === 'text') return 'edit';
        if (element.tagName === 'INPUT' && element.type === 'radio') return 'radio';
        if (element.tagName === 'SPAN' && element.classList.contains('static') &&
            element.getAttribute('role') === 'note') return 'label';
        if (element.getAttribute('role') === 'slider') return 'trackbar';
        return `<${element.tagName} ${element.type || ''}>`;
    };
    const panel = document.getElementById('Control_Panel');
    // A radio button stands in the label that holds its caption.
    const controls = [...panel.children].map((child) =>
        (child.tagName === 'LABEL' ? child.querySelector('input') : child));
    return controls.map((element) => {
        const kind = kindOf(element);
        const caption = kind === 'radio' ? element.parentElement.textContent
            : kind === 'edit' ? element.defaultValue : element.textContent;
        const number = (name) => Number(element.getAttribute(name) || 0);
        return {
            name: element.id,
            kind,
            text: caption,
            accessibleName: element.getAttribute('aria-label') ??
                (kind === 'edit' ? '' : caption),
            accessibleDescription: element.getAttribute('aria-description'),
            maxLength: kind === 'edit' ? Math.max(element.maxLength, 0) : 0,
            minimum: number('aria-valuemin'),
            maximum: number('aria-valuemax'),
            value: kind === 'radio' ? Number(element.defaultChecked)
                : number('aria-valuenow'),
            enabled: !element.disabled,
            // The document's order is the tab order of what the Tab key can reach.
            tabbable: element.tabIndex === 0 && kind !== 'label',
        };
    });
}

describe('panel table', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
    });

    it('shows every control of the table, in its order, as its row says', async () => {
        const shown = await page.evaluate(readPanel);
        assert.deepEqual(shown.map((c) => c.name), PANEL_TABLE.controls.map((c) => c.name));
        for (const [k, row] of PANEL_TABLE.controls.entries()) {
            const { tab, place, ...expected } = row;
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
