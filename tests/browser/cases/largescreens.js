// Large screens and projectors: the picture beside the panel at the largest whole number of
// device pixels a picture pixel that fits, each picture pixel a sharp square block of the native
// program's colour, the canvas still 500 x 500; the pointer mapped through that scale. And the
// picture alone on the whole screen: by the full-screen button or F11, through the browser's full
// screen or, where the browser has none, over the whole window; runs, turning and zooming go on
// there, and Escape, F11 or the button come back.
'use strict';

const assert = require('node:assert/strict');
const { afterEach, before, beforeEach, describe, it } = require('node:test');
const { isDeepStrictEqual } = require('node:util');

const { actionsWithoutTicks, assertCanvasShows, replay } = require('../harness');
const { waitFor } = require('../pagedriver');
const session = require('../session');

const SCREENS = [
    { name: 'a 1920 x 1080 screen', width: 1920, height: 1080, factor: 2 },
    { name: 'a 3840 x 2160 projector', width: 3840, height: 2160, factor: 4 },
];

// The picture's place and the room around it, in the page's CSS pixels: the canvas's content
// box, what its column and the page keep to the right and under it (its border, the bar under
// it, the margins), and whether the page scrolls.
function pictureRoom() {
    const canvas = document.getElementById('Image');
    const r = canvas.getBoundingClientRect();
    const body = getComputedStyle(document.body);
    const left = r.left + canvas.clientLeft;
    const top = r.top + canvas.clientTop;
    const alone = document.getElementById('ViewPart').classList.contains('alone');
    const bar = document.getElementById('PictureBar').getBoundingClientRect();
    return {
        viewport: [innerWidth, innerHeight],
        ratio: devicePixelRatio,
        canvasSize: [canvas.width, canvas.height],
        content: { left, top, width: canvas.clientWidth, height: canvas.clientHeight },
        // Alone, the picture may take the whole screen but the bar; beside the panel, the room
        // right of where it stands.
        room: alone
            ? [innerWidth - (canvas.offsetWidth - canvas.clientWidth),
                innerHeight - (canvas.offsetHeight - canvas.clientHeight) -
                (bar.bottom - r.bottom)]
            : [innerWidth - left - (r.right - left - canvas.clientWidth) -
                parseFloat(body.marginRight),
            innerHeight - top - (bar.bottom - top - canvas.clientHeight) -
                parseFloat(body.marginBottom)],
        scrolls: document.documentElement.scrollWidth > innerWidth ||
            document.documentElement.scrollHeight > innerHeight,
    };
}

// The shown picture is whole device pixels a picture pixel, the largest that fits the room; or,
// where the room is smaller than the picture (a phone alone), the room.
function assertLargestWholeScale(seen) {
    const { content, ratio, room } = seen;
    assert.deepEqual(seen.canvasSize, [500, 500]);
    assert.equal(content.width, content.height);
    const side = Math.min(...room);
    const blocks = content.width * ratio / 500;
    if (side < 500) {
        assert.equal(content.width, Math.floor(side));
        return 0;
    }
    assert.ok(Math.abs(blocks - Math.round(blocks)) < 1e-6 && blocks >= 1,
        `${content.width} CSS px at ${ratio} is ${blocks} device px a picture pixel`);
    assert.ok(content.width <= side, `${content.width} exceeds a room of ${room}`);
    assert.ok((Math.round(blocks) + 1) * 500 / ratio > side,
        `a room of ${room} holds ${Math.round(blocks) + 1} device px a picture pixel`);
    return Math.round(blocks);
}

// Every device pixel of the picture in the screenshot is the native picture's pixel under it,
// blocks of `factor` device pixels, the picture's top left corner `at` the shot's device pixel.
function blockErrors(shot, picture, factor, [left, top] = [0, 0]) {
    let wrong = 0;
    for (let y = 0; y < 500 * factor; ++y) {
        const row = Math.floor(y / factor) * 500;
        const shown = shot.rows[top + y];
        for (let x = 0; x < 500 * factor; ++x) {
            const k = 4 * (row + Math.floor(x / factor));
            const at = 3 * (left + x);
            wrong += shown.compare(picture, k, k + 3, at, at + 3) !== 0;
        }
    }
    return wrong;
}

function assertSharpBlocks(shot, picture, factor) {
    assert.deepEqual([shot.width, shot.height], [500 * factor, 500 * factor]);
    assert.equal(blockErrors(shot, picture, factor), 0,
        'device pixels that are not their picture pixel');
}

// Where a CSS pixel is no whole number of device pixels, the browser puts the picture on whole
// device pixels and the shot's edge may fall a device pixel off it: the shot takes a CSS pixel
// more on each side, and the picture is found in it.
async function assertSharpBlocksNear(page, content, picture, factor) {
    await page.settled(); // the drawn canvas on the screen
    const shot = await page.screenshot({ x: content.left - 1, y: content.top - 1,
        width: content.width + 2, height: content.height + 2 });
    const slack = [shot.width - 500 * factor, shot.height - 500 * factor];
    let fewest = Infinity;
    for (let top = 0; top <= slack[1]; ++top) {
        for (let left = 0; left <= slack[0]; ++left) {
            fewest = Math.min(fewest, blockErrors(shot, picture, factor, [left, top]));
        }
    }
    assert.equal(fewest, 0, 'device pixels that are not their picture pixel, at best');
}

describe('large screens', () => {
    let page;
    before(async () => {
        page = await session.openPage();
    });
    afterEach(() => page.resetViewport());

    for (const screen of SCREENS) {
        it(`shows the picture ${screen.factor} times on ${screen.name}`, async () => {
            await page.setViewport({ width: screen.width, height: screen.height });
            await page.open(session.url);
            await page.settled();
            const seen = await page.evaluate(pictureRoom);
            assert.equal(assertLargestWholeScale(seen), screen.factor);
            assert.equal(seen.content.width, 500 * screen.factor);
            assert.equal(seen.scrolls, false);

            await page.clickId('Button1');
            await assertCanvasShows(page, 'setting\n');
            await page.settled();
            const { content } = seen;
            const shot = await page.screenshot({ x: content.left, y: content.top,
                width: content.width, height: content.height });
            assertSharpBlocks(shot, replay('setting\n').picture, screen.factor);
        });
    }

    // Screens at 125 %, a CSS pixel 1.25 device pixels: 1920 x 1200, whose room beside the panel
    // holds 1000 device pixels, two a picture pixel, in 800 CSS pixels; and 1920 x 1080, whose
    // room of less than 800 CSS pixels would hold one device pixel a picture pixel only, 400 CSS
    // pixels, smaller than the picture's own size, which it keeps.
    const AT_125 = [
        { width: 1536, height: 960, css: 800, blocks: 2 },
        { width: 1536, height: 864, css: 500, blocks: 1.25 },
    ];
    for (const { width, height, css, blocks } of AT_125) {
        it(`shows the picture ${css} CSS pixels wide on ${width} x ${height} at 1.25`,
            { skip: !session.can('deviceScale') }, async () => {
                await page.setViewport({ width, height, deviceScaleFactor: 1.25 });
                await page.open(session.url);
                await page.settled();
                const seen = await page.evaluate(pictureRoom);
                assert.equal(seen.content.width, css);
                if (Number.isInteger(blocks)) {
                    assert.equal(assertLargestWholeScale(seen), blocks);
                    await page.clickId('Button1');
                    await assertCanvasShows(page, 'setting\n');
                    await assertSharpBlocksNear(page, seen.content, replay('setting\n').picture,
                        blocks);
                } else {
                    assert.ok(Math.min(...seen.room) * 1.25 < 1000, `a room of ${seen.room}`);
                }
                assert.equal(seen.scrolls, false);
            });
    }

    // A drag turns the view by the picture pixels it crosses, whatever the scale: the same drag
    // over the picture shown once and twice gives the same view.
    it('maps the pointer through the scale', async () => {
        const dragOver = async (width, height) => {
            await page.setViewport({ width, height });
            await page.open(session.url);
            await page.settled();
            await page.clickId('Button1');
            const { content } = await page.evaluate(pictureRoom);
            const scale = content.width / 500;
            const at = ([column, row]) => ({ x: content.left + column * scale,
                y: content.top + row * scale });
            await page.drag('mouse', [[120, 140], [150, 150], [190, 170]].map(at));
            return [scale, await page.evaluate(() => ['EditAlfa', 'EditBeta', 'EditX1', 'EditX2',
                'EditY1', 'EditY2'].map((id) => document.getElementById(id).value))];
        };
        const [once, shownOnce] = await dragOver(1000, 700);
        const [twice, shownTwice] = await dragOver(1920, 1080);
        assert.deepEqual([once, twice], [1, 2]);
        assert.notDeepEqual(shownOnce.slice(0, 2), ['30', '35']);
        assert.deepEqual(shownTwice, shownOnce);
    });
});

// The keys and the button, in and out.
const WAYS = [
    { enter: 'the button', leave: 'the button' },
    { enter: 'F11', leave: 'Escape' },
    { enter: 'the button', leave: 'F11' },
];

describe('the picture alone', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
        await page.recordActions();
    });
    afterEach(() => page.resetViewport());

    const seenAlone = () => page.evaluate(() => {
        const view = document.getElementById('ViewPart');
        const r = view.getBoundingClientRect();
        return {
            fullScreen: (document.fullscreenElement || document.webkitFullscreenElement ||
                null) === view,
            alone: view.classList.contains('alone'),
            pressed: document.getElementById('FullScreen').getAttribute('aria-pressed'),
            panelInert: document.getElementById('PanelPart').inert,
            covers: [r.left, r.top, r.width, r.height].join(' ') ===
                [0, 0, innerWidth, innerHeight].join(' '),
            // The picture and its bar in the middle of the screen, give or take the nudge that
            // puts the picture on whole device pixels.
            centred: (() => {
                const picture = document.getElementById('Image').getBoundingClientRect();
                const bar = document.getElementById('PictureBar').getBoundingClientRect();
                return Math.abs(picture.left + picture.width / 2 - innerWidth / 2) <= 1 &&
                    Math.abs((picture.top + bar.bottom) / 2 - innerHeight / 2) <= 1;
            })(),
            focused: document.activeElement && document.activeElement.id,
        };
    });

    // The page alone as expected, once it is: its layout follows a resize a frame later, and the
    // browser may settle its window's size a moment after it said it was done; a state that never
    // comes fails with what was seen last.
    async function assertSeenAlone(expected) {
        let seen;
        await waitFor(async () => {
            seen = await seenAlone();
            return isDeepStrictEqual(seen, expected);
        }, 'the picture alone as expected').catch(() => {});
        assert.deepEqual(seen, expected);
    }

    async function go(way) {
        if (way === 'the button') {
            await page.clickId('FullScreen');
        } else {
            await page.evaluate(() => document.getElementById('Image').focus());
            await page.press(way);
        }
    }

    // The run goes on alone (its ticks held and given here, between the keys and the drag), the
    // keys turn and zoom the focused picture, a drag turns it; what it shows is the native
    // program's picture of what the page did.
    async function workAlone() {
        const steps = (await page.state()).stepsDone;
        await page.tick(20);
        const { runs, stepsDone } = await page.state();
        assert.deepEqual([runs, stepsDone - steps], [1, 20]);
        const before = await page.value('EditAlfa');
        await page.press('ArrowRight', '+');
        await page.tick(20);
        const { content } = await page.evaluate(pictureRoom);
        await page.drag('mouse', [{ x: content.left + 100, y: content.top + 100 },
            { x: content.left + 160, y: content.top + 130 }]);
        await page.tickRunsDone();
        assert.notEqual(await page.value('EditAlfa'), before);
        const log = await page.actions();
        assert.ok(actionsWithoutTicks(log).filter((line) => line.startsWith('view ')).length >= 3,
            log);
        await assertCanvasShows(page, log);
    }

    for (const { enter, leave } of WAYS) {
        it(`is the browser's full screen, entered by ${enter} and left by ${leave}`,
            async () => {
                await page.holdTicks();
                await page.clickId('Button1');
                await page.clickId('Start_Button');
                await go(enter);
                await waitFor(async () => {
                    const seen = await seenAlone();
                    return seen.fullScreen && seen.alone;
                }, 'the full screen');
                await assertSeenAlone({ fullScreen: true, alone: true, pressed: 'true',
                    panelInert: true, covers: true, centred: true, focused: 'Image' });
                assertLargestWholeScale(await page.evaluate(pictureRoom));
                await workAlone();

                await go(leave);
                const back = await waitFor(async () => {
                    const seen = await seenAlone();
                    return !seen.fullScreen && !seen.alone ? seen : null;
                }, 'the page again');
                assert.deepEqual([back.pressed, back.panelInert], ['false', false]);
                await page.resetViewport();
                await page.settled();
                const seen = await page.evaluate(pictureRoom);
                assert.deepEqual([seen.content.width, seen.scrolls], [500, false]);
            });
    }

    // As on an iPhone, whose Safari has no full screen for a page's element.
    it('covers the whole window where the browser has no full screen', async () => {
        await page.evaluate(() => {
            for (const name of ['fullscreenEnabled', 'webkitFullscreenEnabled']) {
                Object.defineProperty(document, name, { configurable: true, get: () => false });
            }
        });
        await page.holdTicks();
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        await go('F11');
        await assertSeenAlone({ fullScreen: false, alone: true, pressed: 'true',
            panelInert: true, covers: true, centred: true, focused: 'Image' });
        assertLargestWholeScale(await page.evaluate(pictureRoom));
        await workAlone();
        await go('Escape');
        const back = await seenAlone();
        assert.deepEqual([back.alone, back.pressed, back.panelInert], [false, 'false', false]);
        await go('the button');
        assert.equal((await seenAlone()).alone, true);
        await go('the button');
        assert.equal((await seenAlone()).alone, false);
        await page.settled();
        assert.equal((await page.evaluate(pictureRoom)).content.width, 500);
    });
});
