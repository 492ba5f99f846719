// Phones held upright and a tablet: the panel and the whole picture fit the width with no
// sideways scrolling and nothing overlapping, every control is a target of at least 24 x 24 CSS
// pixels for a finger, and the picture, scaled to its room, still shows the canvas's own 500 x 500
// pixels, each as a sharp block of device pixels. Phones and tablets either way up show the whole
// picture, Setting and Start without scrolling, and the fields ask for a keypad of digits.
'use strict';

const assert = require('node:assert/strict');
const { after, afterEach, before, describe, it } = require('node:test');

const {
    PANEL_TABLE, actionsWithoutTicks, assertCanvasShows, replay,
} = require('../harness');
const session = require('../session');

// What a finger can press: the buttons (the picture's full-screen one too), the fields, the radio
// buttons with their captions, and the speed bar.
const TARGETS = ['Start_Button', 'Button1', 'Exit_Button', 'EditA1', 'EditA2', 'EditA3', 'EditB1',
    'EditB2', 'EditB3', 'EditAlfa', 'EditBeta', 'EditX1', 'EditX2', 'EditY1', 'RadioRotX',
    'LabelRotX', 'RadioRotY', 'LabelRotY', 'RadioRotZ', 'LabelRotZ', 'TrackBar1', 'CopyLink',
    'ResetView', 'FullScreen', 'SurfaceButton'];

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
                deviceScaleFactor: ratio, touch }, { reload: false });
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
            await page.settled();
            const shot = await page.screenshot({ ...origin, width: room, height: room });
            assert.deepEqual([shot.width, shot.height], [room * ratio, room * ratio]);
            assert.equal(blockErrors(shot, picture), 0, 'device pixels of no canvas pixel');
        });
    }
});

// Phones and tablets, upright and on their side, as a student opens the page and works with it:
// the whole picture, Setting and Start on the screen together without scrolling, at load and
// after Setting and Start; the picture as large as its room (the width, its own size, or the
// height down to the bar under it). With a finger where the engine can emulate one; elsewhere
// the same sizes with a mouse, where the narrow and the low ones take the rows as well.
const DEVICES = [
    { name: 'a small phone', width: 360, height: 640, deviceScaleFactor: 3 },
    { name: 'a phone', width: 390, height: 844, deviceScaleFactor: 3 },
    { name: 'a phone on its side', width: 844, height: 390, deviceScaleFactor: 3 },
    { name: 'a tablet', width: 768, height: 1024, deviceScaleFactor: 2 },
    { name: 'a tablet on its side', width: 1024, height: 768, deviceScaleFactor: 2 },
];

// What must be on the screen, the scroll, and the picture's room.
function onScreen() {
    const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const canvas = document.getElementById('Image');
    const body = getComputedStyle(document.body);
    return {
        scroll: [scrollX, scrollY],
        viewport: [innerWidth, innerHeight],
        boxes: { Image: box('Image'), Button1: box('Button1'), Start_Button: box('Start_Button') },
        picture: canvas.clientWidth,
        clientWidth: document.documentElement.clientWidth,
        columnBottom: box('PictureBar').bottom + parseFloat(body.marginBottom),
    };
}

function assertAllOnScreen(seen, when) {
    assert.deepEqual(seen.scroll, [0, 0], `the page scrolled ${when}`);
    const [width, height] = seen.viewport;
    for (const [id, b] of Object.entries(seen.boxes)) {
        assert.ok(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height,
            `${id} at ${JSON.stringify(b)} is off the ${width} x ${height} screen ${when}`);
    }
}

describe('phones and tablets', () => {
    let page;
    // A phone's viewport follows the page's own viewport line: the page, not a blank one.
    before(() => session.openPage());
    afterEach(() => page.resetViewport());

    for (const device of DEVICES) {
        const touch = session.can('touchScreen');
        const ratio = session.can('deviceScale') ? device.deviceScaleFactor : 1;
        it(`shows the picture, Setting and Start together on ${device.name}, ` +
            `${device.width} x ${device.height}${touch ? ', touch' : ''}`, async () => {
            page = session.page;
            await page.setViewport({ width: device.width, height: device.height,
                deviceScaleFactor: ratio, touch }, { reload: false });
            await page.open(session.url);
            const atLoad = await page.evaluate(onScreen);
            assertAllOnScreen(atLoad, 'at load');
            // As large as it may be: the width less the margins and its border, its own size, or
            // the height, its title and the bar under it included.
            const widthRoom = Math.min(500, atLoad.clientWidth - 18);
            assert.ok(atLoad.picture === widthRoom ||
                Math.abs(atLoad.columnBottom - device.height) < 1,
            `a picture of ${atLoad.picture} leaves room on ${device.width} x ${device.height}`);

            // A finger (or the mouse) on the buttons as they stand, without scrolling to them.
            const press = async (id) => {
                const b = (await page.evaluate(onScreen)).boxes[id];
                const point = [{ x: (b.left + b.right) / 2, y: (b.top + b.bottom) / 2 }];
                if (touch) await page.drag('touch', point);
                else await page.click(point[0].x, point[0].y);
            };
            await page.recordActions();
            await page.holdTicks();
            await press('Button1');
            await press('Start_Button');
            await page.tick();
            assert.ok((await page.state()).stepsDone > 0, 'the run made no step');
            assert.deepEqual(actionsWithoutTicks(await page.actions()).slice(0, 2),
                ['setting', 'start z']);
            assertAllOnScreen(await page.evaluate(onScreen), 'after Setting and Start');

            // Scrolled to the panel's last row: the picture stays where the panel is beside it.
            const scrolled = await page.evaluate(() => {
                const beside = document.getElementById('ViewPart').getBoundingClientRect().top ===
                    document.getElementById('PanelPart').getBoundingClientRect().top;
                document.getElementById('Exit_Button').scrollIntoView({ block: 'end' });
                const r = document.getElementById('Image').getBoundingClientRect();
                return { beside, scrollY, top: r.top, bottom: r.bottom };
            });
            if (scrolled.beside) {
                assert.ok(scrolled.top >= 0 && scrolled.bottom <= device.height,
                    `scrolled by ${scrolled.scrollY}, the picture is at ${scrolled.top}`);
            }
        });
    }
});

// A phone brings up its keypad of digits for every field; on an iPhone, whose decimal pad has no
// minus sign, the letter keyboard with its page of digits, minus and point.
describe('the keyboard a field asks for', () => {
    const FIELDS = PANEL_TABLE.controls.filter((c) => c.kind === 'edit').map((c) => c.name);
    const modes = (page) => page.evaluate((names) => names.map((name) =>
        document.getElementById(name).inputMode), FIELDS);

    it('is the decimal keypad in every field', async () => {
        const page = await session.openPage();
        assert.equal(FIELDS.length, 12);
        assert.deepEqual(await modes(page), FIELDS.map(() => 'decimal'));
    });

    describe('on an iPhone', { skip: !session.can('devTools') }, () => {
        const userAgent = (text) => session.page.devTools('Emulation.setUserAgentOverride',
            { userAgent: text });
        after(() => userAgent(''));

        it('is the letter keyboard', async () => {
            await userAgent('Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) ' +
                'AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1');
            const page = await session.openPage();
            assert.deepEqual(await modes(page), FIELDS.map(() => 'text'));
            // Whatever it holds, the field's text goes to the program as typed.
            await page.typeInto('EditA1', '1,5');
            await page.clickId('Button1');
            await assertCanvasShows(page, 'type EditA1 "1,5"\nsetting\n');
        });
    });
});
