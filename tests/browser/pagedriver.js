// The engine-neutral side of a browser under test: what the test cases ask of a page, built on
// the few primitives each engine's backend supplies (puppeteerpage.js for Chromium and Firefox,
// webdriverpage.js for WebKit).
//
// A backend implements:
//   goto(url)                      navigates and waits for the load event
//   evaluate(fn, ...args)          runs fn in the page and returns its (awaited) JSON value
//   click(x, y)                    a left mouse click at the viewport's CSS pixel (x, y)
//   drag(pointerType, points)      'mouse' or 'touch': press at the first point, move through
//                                  the others, release at the last (one point: a tap)
//   press(...keys)                 keys to the focused element: names as KeyboardEvent.key
//                                  ('Tab', 'Enter', 'ArrowUp', ...), ' ' for Space, 'Shift+Tab',
//                                  'Control+a'
//   type(text)                     the characters of text
//   setViewport(size, {reload})    {width, height, deviceScaleFactor, touch} in CSS pixels; a
//                                  page is as its device loads it, so a change of touch screen
//                                  loads the page again, unless reload is false (for a page
//                                  about to be left); resetViewport() goes back to the suite's
//                                  desktop window without loading the page again (a page
//                                  loaded with a touch screen keeps it until the next loads)
//   screenshot(clip)               the pixels shown in {x, y, width, height} (CSS pixels in
//                                  the viewport), as png.js reads them: RGB rows of device pixels
//   takeErrors()                   uncaught errors and console errors since the last call
//   close()
// and, where session.js says the engine can, devTools(method, params): a command of Chromium's
// DevTools protocol.
'use strict';

const assert = require('node:assert/strict');

// How long a wait may take, in ms. What answers a click, a key or a call comes within a few
// seconds even on a loaded machine, so that a case that fails reports soon; a page's load, a
// service worker's installing and a run's paced steps take longer there.
const PROMPT_LIMIT = 10000;
const SLOW_LIMIT = 120000;

// Asks every 20 ms for the first half second, then every 100 ms: what comes promptly is seen
// at once, and a long wait (a load, a paced run, a worker's install) asks the page less often.
async function waitFor(condition, what, limit = PROMPT_LIMIT) {
    const start = Date.now();
    for (;;) {
        const value = await condition();
        if (value) return value;
        const waited = Date.now() - start;
        if (waited > limit) throw new Error(`timed out waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, waited < 500 ? 20 : 100));
    }
}

class PageDriver {
    constructor(engine) {
        this.engine = engine;
    }

    // Loads the page afresh and waits until the program has drawn its first picture.
    async open(url) {
        await this.goto(url);
        await waitFor(() => this.evaluate(() => document.body.dataset.ready === 'true'),
            'the page to be ready', SLOW_LIMIT);
    }

    state() {
        return this.evaluate(() => window.hyperboloid.state());
    }

    // From now on the page records the actions its program performs; actions() reads them.
    recordActions() {
        return this.evaluate(() => window.hyperboloid.recordActions());
    }

    actions() {
        return this.evaluate(() => window.hyperboloid.actions());
    }

    waitState(condition, what, limit = PROMPT_LIMIT) {
        return waitFor(async () => {
            const state = await this.state();
            return condition(state) ? state : null;
        }, what, limit);
    }

    waitRunsDone() {
        return this.waitState((s) => s.runs === 0, 'every run to end', SLOW_LIMIT);
    }

    // The page's pacing timer stops: from then on the program ticks only at tick(), so that a
    // case about what happens between the steps of a run neither waits for them nor races them.
    holdTicks() {
        return this.evaluate(() => window.hyperboloid.holdTicks());
    }

    tick(count = 1) {
        return this.evaluate((n) => window.hyperboloid.tick(n), count);
    }

    // With the ticks held: a tick at a time until every run has ended (a run waiting for an
    // answer to the fault dialog does not end).
    async tickRunsDone() {
        const runs = await this.evaluate(() => {
            const page = window.hyperboloid;
            for (let k = 0; k < 10000 && page.state().runs > 0; ++k) page.tick();
            return page.state().runs;
        });
        assert.equal(runs, 0, 'runs left after 10000 ticks');
    }

    focused() {
        return this.evaluate(() => document.activeElement && document.activeElement.id);
    }

    value(id) {
        return this.evaluate((name) => document.getElementById(name).value, id);
    }

    speed() {
        return this.evaluate(() => Number(document.getElementById('TrackBar1')
            .getAttribute('aria-valuenow')));
    }

    // The element's box in viewport CSS pixels, scrolled into view first.
    box(id) {
        return this.evaluate((name) => {
            const element = document.getElementById(name);
            element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            const r = element.getBoundingClientRect();
            return { x: r.left, y: r.top, width: r.width, height: r.height };
        }, id);
    }

    // A click in the middle of the element, or at an offset from its middle.
    async clickId(id, dx = 0, dy = 0) {
        const b = await this.box(id);
        await this.click(b.x + b.width / 2 + dx, b.y + b.height / 2 + dy);
    }

    async tapId(id, dx = 0, dy = 0) {
        const b = await this.box(id);
        await this.drag('touch', [{ x: b.x + b.width / 2 + dx, y: b.y + b.height / 2 + dy }]);
    }

    // Clicks into the field, selects what it holds and types the text in its place.
    async typeInto(id, text) {
        await this.clickId(id);
        await this.press('Control+a');
        await this.press('Delete');
        if (text) await this.type(text);
    }

    // Moves the speed bar with the keyboard, from wherever it is.
    async setSpeed(position) {
        await this.evaluate(() => document.getElementById('TrackBar1').focus());
        await this.press('Home');
        for (let k = 1; k < position; ++k) await this.press('ArrowDown');
        assert.equal(await this.speed(), position);
    }

    // Two frames: the page has drawn what it was asked to (the canvas drawn is not yet the
    // screen shown: a screenshot at once may still hold the frame before), a size it was asked
    // to fit is fitted.
    settled() {
        return this.evaluate(() => new Promise((resolve) =>
            requestAnimationFrame(() => requestAnimationFrame(resolve))));
    }

    faultBoxOpen() {
        return this.evaluate(() => document.getElementById('FaultBox').open);
    }

    // The canvas's 500 x 500 RGBA bytes, as the page reads them back.
    async canvas() {
        const text = await this.evaluate(() => {
            const data = document.getElementById('Image').getContext('2d')
                .getImageData(0, 0, 500, 500).data;
            let binary = '';
            for (let k = 0; k < data.length; k += 0x8000) {
                binary += String.fromCharCode.apply(null, data.subarray(k, k + 0x8000));
            }
            return btoa(binary);
        });
        return Buffer.from(text, 'base64');
    }
}

module.exports = { PageDriver, waitFor, PROMPT_LIMIT, SLOW_LIMIT };
