// Phones held upright and a tablet: the panel and the whole picture fit the width with no
// sideways scrolling and nothing overlapping, every control is a target of at least 24 x 24 CSS
// pixels for a finger, and the picture, scaled to its room, still shows the canvas's own 500 x 500
// pixels, each as a sharp block of device pixels.
'use strict';

const assert = require('node:assert/strict');
const { afterEach, describe, it } = require('node:test');

const { assertCanvasShows, replay } = require('../harness');
const session = require('../session');

// What a finger can press: the buttons, the fields, the radio buttons with their captions, and
// the speed bar.
const TARGETS = ['Start_Button', 'Button1', 'Exit_Button', 'EditA1', 'EditA2', 'EditA3', 'EditB1',
    'EditB2', 'EditB3', 'EditAlfa', 'EditBeta', 'EditX1', 'EditX2', 'EditY1', 'RadioRotX',
    'LabelRotX', 'RadioRotY', 'LabelRotY', 'RadioRotZ', 'LabelRotZ', 'TrackBar1', 'CopyLink',
    'SurfaceButton'];

const SCREENS = [
    { name: 'a small phone', width: 360, height: 640, deviceScaleFactor: 3 },
    { name: 'a phone', width: 390, height: 844, deviceScaleFactor: 3 },
    { name: 'a tablet', width: 768, height: 1024, deviceScaleFactor: 2 },
];

// Every pair of boxes that share some area.
function overlaps(boxes) {
    const found = [];
    const names = Object.keys(boxes);
    for (let i = 0; i < names.length; ++i) {
        for (let j = i + 1; j < names.length; ++j) {
            const a = boxes[names[i]], b = boxes[names[j]];
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
                found.push(`${names[i]} and ${names[j]}`);
            }
        }
    }
    return found;
}

// The colour of each device pixel is that of the canvas pixel under its middle; where that
// middle lies within 5% of a canvas pixel's edge, the neighbour across the edge counts too.
function blockErrors(shot, picture) {
    const candidates = (k, size) => {
        const u = (k + 0.5) * 500 / size;
        const at = Math.floor(u);
        const near = [at];
        if (u - at < 0.05 && at > 0) near.push(at - 1);
        if (u - at > 0.95 && at < 499) near.push(at + 1);
        return near;
    };
    const columns = Array.from({ length: shot.width }, (_, x) => candidates(x, shot.width));
    let wrong = 0;
    for (let y = 0; y < shot.height; ++y) {
        const rows = candidates(y, shot.height);
        for (let x = 0; x < shot.width; ++x) {
            const match = rows.some((r) => columns[x].some((c) => shot.rows[y].compare(
                picture, 4 * (r * 500 + c), 4 * (r * 500 + c) + 3, 3 * x, 3 * x + 3) === 0));
            wrong += !match;
        }
    }
    return wrong;
}

describe('small screens', () => {
    let page;
    afterEach(() => page.resetViewport());

    for (const screen of SCREENS) {
        const touch = session.can('touchScreen');
        const ratio = session.can('deviceScale') ? screen.deviceScaleFactor : 1;
        it(`fits ${screen.name}, ${screen.width} x ${screen.height}` +
            `${touch ? ', touch' : ''}, ${ratio} device pixels a CSS pixel`, async () => {
            page = session.page;
            await page.setViewport({ width: screen.width, height: screen.height,
                deviceScaleFactor: ratio, touch });
            await page.open(session.url);
            const seen = await page.evaluate((targets) => {
                const box = (element) => {
                    const r = element.getBoundingClientRect();
                    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                        width: r.width, height: r.height };
                };
                // A caption's place is that of its text: the box around it may reach into the
                // next control (as on the desktop, where a caption's 20 px overlap a field by 1).
                const textBox = (element) => {
                    const text = document.createRange();
                    text.selectNodeContents(element);
                    return box(text);
                };
                const panel = document.getElementById('Control_Panel');
                const controls = {};
                for (const element of panel.children) {
                    if (element.id) {
                        controls[element.id] = element.classList.contains('static')
                            ? textBox(element) : box(element);
                    }
                }
                const canvas = document.getElementById('Image');
                return {
                    innerWidth, scrollWidth: document.documentElement.scrollWidth,
                    clientWidth: document.documentElement.clientWidth,
                    controls, panel: box(panel), picture: box(canvas),
                    pictureContent: { width: canvas.clientWidth, height: canvas.clientHeight },
                    canvasSize: [canvas.width, canvas.height],
                    targets: Object.fromEntries(targets.map((id) =>
                        [id, box(document.getElementById(id))])),
                    fieldFont: Math.min(...[...panel.querySelectorAll('input[type=text]')]
                        .map((field) => parseFloat(getComputedStyle(field).fontSize))),
                    coarse: matchMedia('(pointer: coarse)').matches,
                };
            }, TARGETS);
            assert.equal(seen.innerWidth, screen.width);
            assert.ok(seen.scrollWidth <= screen.width, `the page is ${seen.scrollWidth} wide`);
            for (const [name, b] of Object.entries({ ...seen.controls, panel: seen.panel,
                picture: seen.picture })) {
                assert.ok(b.left >= 0 && b.right <= screen.width, `${name} leaves the width`);
            }
            assert.deepEqual(overlaps(seen.controls), []);
            assert.deepEqual(overlaps({ panel: seen.panel, picture: seen.picture,
                copyLink: seen.targets.CopyLink }), []);
            assert.deepEqual(seen.canvasSize, [500, 500]);
            // The picture takes the room it has (less the margins, its border and a scroll bar
            // where the browser shows one), up to its own size, and stays square.
            const room = Math.min(500, seen.clientWidth - 18);
            assert.deepEqual(seen.pictureContent, { width: room, height: room });
            // A finger's targets, on phones (narrow) and wherever the pointer is a finger.
            if (touch || screen.width < 520) {
                assert.equal(seen.coarse, touch);
                for (const [id, b] of Object.entries(seen.targets)) {
                    assert.ok(b.width >= 24 && b.height >= 24, `${id} is ${b.width} x ${b.height}`);
                }
                assert.ok(seen.fieldFont >= 16, `the fields' text is ${seen.fieldFont} px`);
            }

            // The canvas's pixels are the program's; shown scaled, each stays one colour.
            if (touch) await page.tapId('Button1');
            else await page.clickId('Button1');
            await assertCanvasShows(page, 'setting\n');
            const { picture } = replay('setting\n');
            const origin = await page.evaluate(() => {
                const canvas = document.getElementById('Image');
                canvas.scrollIntoView();
                const r = canvas.getBoundingClientRect();
                return { x: r.left + canvas.clientLeft, y: r.top + canvas.clientTop };
            });
            const shot = await page.screenshot({ ...origin, width: room, height: room });
            assert.deepEqual([shot.width, shot.height], [room * ratio, room * ratio]);
            assert.equal(blockErrors(shot, picture), 0, 'device pixels of no canvas pixel');
        });
    }
});
