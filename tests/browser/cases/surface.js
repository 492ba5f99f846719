// The Surface button beside Copy link opens and closes what a whole turn of the segment sweeps,
// under or beside the picture: the program's own description (the desktop's Surface window
// says the same), as text that follows the fields of A and B and the checked axis, in the
// page's language.
'use strict';

const assert = require('node:assert/strict');
const { afterEach, describe, it } = require('node:test');

const { assertCanvasShows } = require('../harness');
const { waitFor } = require('../pagedriver');
const session = require('../session');

const DEFAULT = [
    'A hyperboloid of one sheet: AB is skew to the axis',
    'Equation: x² + y² − 0.36 z² = 9',
    'Standard form: x²/9 + y²/9 − z²/25 = 1',
    'Gorge (the narrowest circle): radius 3 at z = 0',
    'The gorge lies on the traced part.',
    'Radius at A: 4.243, at B: 4.243',
    'Traced: −5 ≤ z ≤ 5',
];

function shown(page) {
    return page.evaluate(() => {
        const part = document.getElementById('SurfacePart');
        return {
            open: !part.hidden && part.getClientRects().length > 0,
            expanded: document.getElementById('SurfaceButton').getAttribute('aria-expanded'),
            lines: [...document.querySelectorAll('#SurfaceText p')].map((p) => p.textContent),
        };
    });
}

// Waits until the first line shown is `first`.
function waitFirstLine(page, first) {
    return waitFor(async () => {
        const now = await shown(page);
        return now.lines[0] === first ? now : null;
    }, `the surface to read "${first}"`);
}

describe('surface', () => {
    it('opens and closes beside Copy link and names the default segment\'s surface',
        async () => {
            const page = await session.openPage();
            assert.deepEqual(await shown(page), { open: false, expanded: 'false', lines: [] });
            await page.clickId('SurfaceButton');
            assert.deepEqual(await shown(page), { open: true, expanded: 'true', lines: DEFAULT });
            await page.clickId('SurfaceButton');
            const closed = await shown(page);
            assert.equal(closed.open, false);
            assert.equal(closed.expanded, 'false');
        });

    it('follows the fields as they are typed and the axis, read as Setting reads them',
        async () => {
            const page = await session.openPage();
            await page.clickId('SurfaceButton');
            for (const [name, text] of [['EditA1', '0'], ['EditA2', '0'], ['EditA3', '2'],
                ['EditB1', '1'], ['EditB2', '0'], ['EditB3', '4']]) {
                await page.typeInto(name, text);
            }
            const cone = await waitFirstLine(page, 'A cone: the line AB meets the axis');
            assert.equal(cone.lines[1], 'Equation: x² + y² − 0.25(z − 2)² = 0');
            await page.clickId('LabelRotX');
            const aboutX = await waitFirstLine(page, 'A cone: the line AB meets the axis');
            await waitFor(async () => (await shown(page)).lines[1] ===
                'Equation: y² + z² − 4(x + 1)² = 0', 'the equation about x');
            assert.equal(aboutX.open, true);
            await page.typeInto('EditB3', '1e400');
            await waitFirstLine(page, 'Floating point overflow.');
            await page.typeInto('EditB3', '2,5'); // read as 2: B = (1, 0, 2), parallel to x
            await waitFirstLine(page, 'A cylinder: AB is parallel to the axis');
            // Nothing of this pressed Setting: the picture is still the white start.
            assert.equal((await page.state()).faults, 0);
        });

    it('draws each figure on the picture and takes it away, and the link carries them',
        async () => {
            const page = await session.openPage();
            await page.clickId('Button1');
            const plain = await page.canvas();
            await page.clickId('SurfaceButton');
            // The gorge circle's bluish green, the meridian's orange, the second family's
            // reddish purple and the letters' black: none before, each after its switch.
            const COLOURS = { ShowGorge: [0, 158, 115], ShowMeridian: [230, 159, 0],
                ShowSecond: [204, 121, 167], ShowLetters: [0, 0, 0] };
            const count = (canvas, [r, g, b]) => {
                let n = 0;
                for (let k = 0; k < canvas.length; k += 4) {
                    if (canvas[k] === r && canvas[k + 1] === g && canvas[k + 2] === b) ++n;
                }
                return n;
            };
            for (const [id, colour] of Object.entries(COLOURS)) {
                assert.equal(count(plain, colour), 0, id);
                await page.clickId(id);
                await waitFor(async () => count(await page.canvas(), colour) > 0,
                    `${id} to draw`);
                await page.clickId(id);
                await waitFor(async () => (await page.canvas()).equals(plain),
                    `${id} to go away`);
            }
            await page.clickId('ShowGorge');
            await page.clickId('ShowSecond');
            // The link, as the clipboard would receive it.
            await page.evaluate(() => {
                window.copied = null;
                const keep = (text) => {
                    window.copied = text;
                    return Promise.resolve();
                };
                if (navigator.clipboard) navigator.clipboard.writeText = keep;
                window.addEventListener('copy', (event) => {
                    window.copied = event.clipboardData.getData('text/plain');
                });
            });
            await page.clickId('CopyLink');
            const copied = await waitFor(() => page.evaluate(() => window.copied), 'the copy');
            assert.ok(copied.endsWith('&axis=z&show=gorge,second'), copied);
        });

    it('draws the figures as the desktop\'s core draws them', async () => {
        const page = await session.openPage();
        await page.recordActions();
        await page.clickId('LabelRotX');
        await page.clickId('Button1');
        await page.clickId('SurfaceButton');
        for (const id of ['ShowLetters', 'ShowGorge', 'ShowMeridian', 'ShowSecond']) {
            await page.clickId(id);
        }
        const actions = await waitFor(async () => {
            const recorded = await page.actions();
            return recorded.includes('show x gorge,meridian,second,letters') ? recorded : null;
        }, 'the last switch');
        // The native replay tool performs the recorded actions on the desktop's core.
        await assertCanvasShows(page, actions.split('\n').filter((line) =>
            line && !line.startsWith('tick')).join('\n') + '\n');
    });

    it('opens a link\'s figures with its switches checked', async () => {
        await session.page.goto('about:blank');
        const page = await session.openPage(`${session.url}#A=3,-3,-5&axis=z&show=gorge,letters`);
        await page.clickId('SurfaceButton');
        const checked = await page.evaluate(() => ['ShowLetters', 'ShowGorge', 'ShowMeridian',
            'ShowSecond'].map((id) => document.getElementById(id).checked));
        assert.deepEqual(checked, [true, true, false, false]);
    });

    describe('on a phone', () => {
        afterEach(() => session.page.resetViewport());

        it('stands under the picture, as wide as the screen, its text wrapped', async () => {
            const page = session.page;
            await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 1,
                touch: false });
            await page.open(session.url);
            await page.clickId('SurfaceButton');
            await page.typeInto('EditA1', '3.14159265358979');
            await waitFirstLine(page, 'A hyperboloid of one sheet: AB is skew to the axis');
            const seen = await page.evaluate(() => {
                const box = (id) => document.getElementById(id).getBoundingClientRect();
                const switches = [...document.querySelectorAll('#SurfaceSwitches label')]
                    .map((label) => label.getBoundingClientRect());
                return {
                    scrollWidth: document.documentElement.scrollWidth,
                    clientWidth: document.documentElement.clientWidth,
                    picture: box('Image').bottom,
                    part: { top: box('SurfacePart').top, right: box('SurfacePart').right },
                    smallest: Math.min(...switches.map((b) => b.height)),
                };
            });
            assert.ok(seen.scrollWidth <= seen.clientWidth, `the page is ${seen.scrollWidth} wide`);
            assert.ok(seen.part.top >= seen.picture, 'the surface stands under the picture');
            assert.ok(seen.part.right <= seen.clientWidth);
            assert.ok(seen.smallest >= 24, `a switch is ${seen.smallest} high`);
        });
    });

    it('speaks the page\'s language and keeps the equations as they are', async () => {
        // In the query: a fragment alone would not load the open page again.
        const page = await session.openPage(`${session.url}?lang=de`);
        await page.clickId('SurfaceButton');
        const german = await shown(page);
        const button = await page.evaluate(() =>
            document.getElementById('SurfaceButton').textContent);
        assert.notEqual(button, 'Surface');
        assert.equal(german.lines.length, DEFAULT.length);
        assert.notEqual(german.lines[0], DEFAULT[0]);
        assert.ok(german.lines[1].endsWith(': x² + y² − 0.36 z² = 9'), german.lines[1]);
        assert.ok(german.lines[2].endsWith(': x²/9 + y²/9 − z²/25 = 1'), german.lines[2]);
    });
});
