// The same folder opened straight from the disk (file://), where the page may read no other
// file: the program with its WebAssembly inside, and no service worker.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { beforeEach, describe, it } = require('node:test');

const { assertCanvasShows, equalBoundsFault } = require('../harness');
const session = require('../session');

describe('from the disk', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage(`file://${path.join(session.site, 'index.html')}`);
    });

    it('draws a Setting and a run', async () => {
        assert.equal(await page.evaluate(() => location.protocol), 'file:');
        await page.clickId('Button1');
        await assertCanvasShows(page, 'setting\n');
        await page.holdTicks();
        await page.clickId('Start_Button');
        await page.tickRunsDone();
        await assertCanvasShows(page, 'setting\nstart z\ntick 80\n');
        assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker &&
            navigator.serviceWorker.controller)), false);
    });

    it('shows a fault in the dialog', async () => {
        assert.equal(await equalBoundsFault(page), 'Floating point division by zero.');
    });

    // The catalogue comes as a script, which a page from the disk may load.
    it('shows its language', async () => {
        page = await session.openPage(
            `file://${path.join(session.site, 'index.html')}?lang=de`);
        assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
            document.getElementById('PanelTitle').textContent]), ['de', 'Bedienfeld']);
        assert.equal(await equalBoundsFault(page), 'Gleitkomma-Division durch null.');
    });
});
