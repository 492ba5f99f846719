// The page explains itself, in its language: the acting controls and the picture carry their
// tooltips, F1 and the "?" beside Copy link open the guide with the keys the page answers and
// About, and a long press of a finger shows a tooltip without pressing what it holds.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it } = require('node:test');

const { PANEL_TABLE } = require('../harness');
const { waitFor } = require('../pagedriver');
const session = require('../session');

// The controls that show their description as a tooltip, and where the page carries it.
const ACTING = PANEL_TABLE.controls.filter((c) => ['button', 'radio', 'trackbar'].includes(c.kind));
const holder = (name) => name.replace(/^RadioRot/, 'LabelRot');

// The page's German catalogue as the build converted it (lang/de.js).
function germanTexts() {
    const script = fs.readFileSync(path.join(session.site, 'lang', 'de.js'), 'utf8');
    return JSON.parse(script.slice(script.indexOf('{'), script.lastIndexOf('}') + 1));
}

function helpBox(page) {
    return page.evaluate(() => {
        const box = document.getElementById('HelpBox');
        if (!box) return { open: false };
        return {
            open: box.open,
            title: document.getElementById('HelpTitle').textContent,
            headings: [...box.querySelectorAll('h4')].map((h) => h.textContent),
            keys: [...box.querySelectorAll('th')].map((th) => th.textContent),
            about: [...box.querySelectorAll('p.about')].map((p) => p.textContent),
        };
    });
}

// A finger held on the element (synthetic pointer events, as a touch screen sends them), then
// lifted: `long` waits for the hint before lifting. Returns the hint's text and whether the
// radio button the element belongs to was checked by the press.
async function press(page, id, long) {
    await page.evaluate((target, holds) => {
        const element = document.getElementById(target);
        const box = element.getBoundingClientRect();
        window.pressAt = { element, x: box.left + box.width / 2, y: box.top + box.height / 2 };
        element.dispatchEvent(new PointerEvent('pointerdown', {
            bubbles: true, pointerType: 'touch', pointerId: 7, isPrimary: true,
            clientX: window.pressAt.x, clientY: window.pressAt.y,
        }));
        if (holds) return;
        element.dispatchEvent(new PointerEvent('pointerup', {
            bubbles: true, pointerType: 'touch', pointerId: 7, isPrimary: true,
        }));
        element.click();
    }, id, long);
    let hint = '';
    if (long) {
        hint = await waitFor(() => page.evaluate(() => {
            const shown = document.getElementById('TouchHint');
            return shown && !shown.hidden && shown.textContent;
        }), 'the long press\'s hint');
        await page.evaluate(() => {
            const { element } = window.pressAt;
            element.dispatchEvent(new PointerEvent('pointerup', {
                bubbles: true, pointerType: 'touch', pointerId: 7, isPrimary: true,
            }));
            element.click();
        });
    }
    return hint;
}

describe('help', () => {
    it('explains the page in its language: tooltips, the guide, About, long presses', async () => {
        const german = germanTexts();
        // A query, not a fragment: the page is loaded afresh whatever the case before left.
        const page = await session.openPage(`${session.url}?lang=de`);
        const holders = [...PANEL_TABLE.controls.map((c) => holder(c.name)), 'Image'];
        const tips = await page.evaluate((names) => names.map((name) =>
            document.getElementById(name).title), holders);
        PANEL_TABLE.controls.forEach((control, k) => {
            // Its description, translated as a screen reader hears it; the rest show none.
            const expected = ACTING.includes(control)
                ? german.ControlPanelAccessible[control.accessibleDescription] : '';
            assert.equal(tips[k], expected, control.name);
        });
        assert.equal(ACTING.length, 7);
        assert.equal(tips.at(-1),
            german.Picture['Drag to turn, wheel to zoom, right-click for more']);
        assert.ok(tips.at(-1).startsWith('Ziehen'), tips.at(-1));

        // F1 on the picture, then the "?" after closing.
        assert.equal((await helpBox(page)).open, false);
        await page.evaluate(() => document.getElementById('Image').focus());
        await page.press('F1');
        const guide = await waitFor(async () => {
            const now = await helpBox(page);
            return now.open && now;
        }, 'the guide to open on F1');
        assert.equal(guide.title, 'Rotationshyperboloid: eine kurze Anleitung');
        assert.deepEqual(guide.headings, ['Was Sie sehen', 'Zeigen und Start', 'Die Felder',
            'Achse und Tempo', 'Umschauen', 'Kopieren, Speichern und Teilen', 'Tasten im Bild',
            'Über']);
        // The keys the page answers, and no key only the desktop has.
        assert.deepEqual(guide.keys, ['Left, Right, Up, Down', '+, -', 'Home', 'F11', 'Escape',
            'Ctrl+C', 'Ctrl+S', 'F1']);
        assert.match(guide.about[0], /^Rotationshyperboloid \d+\.\d+\.\d+$/);
        assert.match(guide.about[1], /MIT-Lizenz/);
        assert.match(guide.about[2], /^Quellcode: https:\/\//);
        // English first, then each catalogue's language in its own words, as the desktop's
        // About lists them.
        const catalogues = fs.readdirSync(path.join(session.site, 'lang'));
        const languages = guide.about[3].replace(/^Sprachen: (.*)\.$/, '$1').split(', ');
        assert.equal(languages.length, catalogues.length + 1, guide.about[3]);
        assert.equal(languages[0], 'English');
        assert.deepEqual(languages.slice(1), [...languages.slice(1)].sort());
        for (const language of ['Deutsch', 'español', 'français', 'polski', 'português do Brasil',
            'русский', 'čeština', '日本語']) {
            assert.ok(languages.includes(language), guide.about[3]);
        }
        await page.clickId('HelpClose');
        assert.equal((await helpBox(page)).open, false);
        // The dialog's close event, which comes after the click, hands the focus back to "?".
        await waitFor(async () => (await page.focused()) === 'HelpButton', 'the focus on "?"');
        await page.clickId('HelpButton');
        assert.equal((await helpBox(page)).open, true);
        await page.clickId('HelpClose');

        // A long press shows the tooltip and presses nothing; a tap still presses.
        assert.equal(await page.evaluate(() => document.getElementById('RadioRotX').checked),
            false);
        const hint = await press(page, 'LabelRotX', true);
        assert.equal(hint, tips[PANEL_TABLE.controls.findIndex((c) => c.name === 'RadioRotX')]);
        assert.equal(await page.evaluate(() => document.getElementById('RadioRotX').checked),
            false);
        await press(page, 'LabelRotX', false);
        assert.equal(await page.evaluate(() => document.getElementById('RadioRotX').checked),
            true);
        assert.equal(await page.evaluate(() => document.getElementById('TouchHint').hidden), true);
    });
});
