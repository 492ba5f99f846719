// The page's start: the site carries the program's first picture (first.png, drawn by the
// native build's web host), which is the very picture the program then puts on the canvas, and
// the canvas shows it while the program loads. The clicks on the panel made meanwhile are
// answered once the program is ready, each once and in order.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { afterEach, describe, it } = require('node:test');

const { actionsWithoutTicks, assertPixelsEqual, serve, unplug } = require('../harness');
const { SLOW_LIMIT, waitFor } = require('../pagedriver');
const { readPng } = require('../png');
const session = require('../session');

// The carried picture as the canvas holds pixels: red, green, blue, 255.
function carriedPicture() {
    const { width, height, rows } = readPng(fs.readFileSync(path.join(session.site, 'first.png')));
    assert.deepEqual([width, height], [500, 500]);
    const rgba = Buffer.alloc(width * height * 4, 0xff);
    rows.forEach((row, y) => {
        for (let x = 0; x < width; ++x) row.copy(rgba, 4 * (y * width + x), 3 * x, 3 * x + 3);
    });
    return rgba;
}

// What the canvas shows before the program: its background (the carried picture, loaded) and
// whether its own pixels are still untouched.
const beforeProgram = () => session.page.evaluate(() => {
    const canvas = document.getElementById('Image');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return {
        background: getComputedStyle(canvas).backgroundImage,
        loaded: performance.getEntriesByName(new URL('first.png', location.href).href).length,
        untouched: pixels.every((byte) => byte === 0),
        ready: document.body.dataset.ready || '',
    };
});

describe("the page's start", () => {
    let server = null;
    afterEach(async () => {
        if (server) await unplug(server);
        server = null;
    });

    it("carries the program's first picture", async () => {
        const page = await session.openPage();
        assertPixelsEqual(await page.canvas(), carriedPicture());
    });

    it('shows it, and answers the clicks made meanwhile once the program is ready', async () => {
        let release;
        const held = new Promise((resolve) => {
            release = resolve;
        });
        server = await serve(session.site, { hold: { 'hyperboloid.wasm': held } });
        const page = session.page;
        await page.goto(`${server.url}index.html`);
        await waitFor(async () => (await beforeProgram()).loaded === 1, 'the carried picture', SLOW_LIMIT);
        const shown = await beforeProgram();
        assert.match(shown.background, /first\.png/);
        assert.deepEqual([shown.untouched, shown.ready], [true, '']);
        await page.recordActions();
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        release();
        await waitFor(() => page.evaluate(() => document.body.dataset.ready === 'true'),
            'the program', SLOW_LIMIT);
        assert.deepEqual(actionsWithoutTicks(await page.actions()), ['setting', 'start z']);
        const state = await page.state();
        assert.equal(state.runs, 1);
        assert.ok(state.firstAnswer >= state.firstPicture, JSON.stringify(state));
        // The worker the page registers fetches its files: not from an unplugged server, which
        // would show as the next case's error.
        await waitFor(() => page.evaluate(() => navigator.serviceWorker.ready.then(() => true)),
            'the service worker', SLOW_LIMIT);
    });
});
