// What every test case shares: the built page served from this machine, the browser of the
// engine under test (one for the whole suite; each case loads the page afresh) and the native
// replay tool, whose pictures are the expected ones.
//
// HYPERBOLOID_SITE names the built page's folder, HYPERBOLOID_REPLAY the native replay tool,
// HYPERBOLOID_PANEL_TABLE the panel table as JSON (written with the page).
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const errorWatch = require('./errorwatch');
const { waitFor } = require('./pagedriver');

const SITE = process.env.HYPERBOLOID_SITE || '';
const REPLAY = process.env.HYPERBOLOID_REPLAY || '';
const PANEL_TABLE_FILE = process.env.HYPERBOLOID_PANEL_TABLE || '';
const PANEL_TABLE = PANEL_TABLE_FILE ? JSON.parse(fs.readFileSync(PANEL_TABLE_FILE, 'utf8')) : null;

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
    '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
    '.png': 'image/png', '.svg': 'image/svg+xml',
};

// Set for an engine whose driver cannot watch a page's errors from its start (errorwatch.js).
const options = { watchErrorsFromLoad: false };

// The bytes the server sends for `file` that holds `bytes`: a page gets the error watch first
// where the engine's driver needs it.
function served(file, bytes) {
    if (!options.watchErrorsFromLoad || path.extname(file) !== '.html') return bytes;
    return Buffer.from(errorWatch.withWatch(bytes.toString('utf8')));
}

// The servers not unplugged yet: a server left listening keeps Node, and so the suite, running.
const listening = new Set();

// A static server of the folder on a free port of the loopback address. `how` may change what
// it serves: `change[name]` (a path inside the folder, "hyperboloid.wasm") is a function of the
// file's bytes (null where there is no such file) that returns what to serve instead, or null
// for none (404); `hold[name]` is a promise the answer waits for; `cacheControl` is the header
// every answer carries ("no-cache" unless told).
function serve(folder, how = {}) {
    const change = how.change || {};
    const hold = how.hold || {};
    const server = http.createServer(async (request, response) => {
        let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (name.endsWith('/')) name += 'index.html';
        const type = (file) => ({
            'content-type': TYPES[path.extname(file)] || 'application/octet-stream',
            'cache-control': how.cacheControl || 'no-cache',
        });
        if (options.watchErrorsFromLoad && name === errorWatch.PATH) {
            response.writeHead(200, type(name)).end(errorWatch.SCRIPT);
            return;
        }
        const file = path.join(folder, path.normalize(name));
        const inside = file.startsWith(folder + path.sep);
        const exists = inside && fs.existsSync(file) && fs.statSync(file).isFile();
        const relative = inside ? path.relative(folder, file) : '';
        const changer = change[relative];
        if (hold[relative]) await hold[relative];
        let bytes = exists ? fs.readFileSync(file) : null;
        if (changer) bytes = changer(bytes);
        if (bytes === null) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, type(file)).end(served(file, bytes));
    });
    return listenOnNewPort(server).then(() => {
        server.url = `http://127.0.0.1:${server.address().port}/`;
        listening.add(server);
        return server;
    });
}

// The ports the suite's servers had: a browser keeps an address's service worker and its files,
// so a port given out again would bring an earlier case's worker, with its files, to the next.
const usedPorts = new Set();
function listenOnNewPort(server) {
    return new Promise((resolve) => server.listen(0, '127.0.0.1', resolve)).then(() => {
        const { port } = server.address();
        if (!usedPorts.has(port)) {
            usedPorts.add(port);
            return undefined;
        }
        return new Promise((resolve) => server.close(resolve)).then(() => listenOnNewPort(server));
    });
}

// Ends the server and every connection to it: the network is gone for the page.
function unplug(server) {
    if (!listening.delete(server)) return Promise.resolve();
    return new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
    });
}

// Ends every server but those given.
function unplugAllBut(...kept) {
    return Promise.all([...listening].filter((server) => !kept.includes(server)).map(unplug));
}

// The native program's output and the picture it last showed (RGBA) for the script.
function replay(script) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-replay-'));
    try {
        const picture = path.join(folder, 'picture.rgba');
        const output = execFileSync(REPLAY, ['--picture', picture], { input: script });
        return { output: output.toString(), picture: fs.readFileSync(picture) };
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

function actionsWithoutTicks(log) {
    return log.split('\n').filter((line) => line && !line.startsWith('tick'));
}

function assertPixelsEqual(actual, expected) {
    assert.equal(actual.length, 500 * 500 * 4);
    if (actual.equals(expected)) return;
    const differing = [];
    for (let k = 0; k < actual.length; k += 4) {
        if (actual.compare(expected, k, k + 4, k, k + 4) !== 0) differing.push(k / 4);
    }
    const first = differing[0];
    assert.fail(`${differing.length} pixels differ, the first at column ${first % 500}, row ` +
        `${Math.floor(first / 500)}: ${[...actual.subarray(4 * first, 4 * first + 4)]} instead ` +
        `of ${[...expected.subarray(4 * first, 4 * first + 4)]}`);
}

// The canvas is the picture the native program shows after the script; returns its output.
async function assertCanvasShows(page, script) {
    const { output, picture } = replay(script);
    assertPixelsEqual(await page.canvas(), picture);
    return output;
}

const WHITE = Buffer.alloc(500 * 500 * 4, 0xff);

// Equal x bounds and Setting: the text of the fault dialog that opens, which is then answered.
async function equalBoundsFault(page) {
    await page.typeInto('EditX2', '-7');
    await page.clickId('Button1');
    await waitFor(() => page.faultBoxOpen(), 'the fault dialog');
    const text = await page.evaluate(() => document.getElementById('FaultText').textContent);
    await page.press('Enter');
    await waitFor(async () => !(await page.faultBoxOpen()), 'the dialog to close');
    return text;
}

// The fields a view is made of, as turning and zooming change them: the two angles, then the
// world window's bounds.
const VIEW_FIELDS = ['EditAlfa', 'EditBeta', 'EditX1', 'EditX2', 'EditY1', 'EditY2'];

// The texts of the view's fields, in VIEW_FIELDS's order.
async function viewTexts(page) {
    const texts = [];
    for (const name of VIEW_FIELDS) texts.push(await page.value(name));
    return texts;
}

// Setting with the fields as they are, and one whole run about z, its ticks given at once (the
// pacing timer held from then on).
async function settingAndRun(page) {
    await page.holdTicks();
    await page.clickId('Button1');
    await page.clickId('Start_Button');
    await page.tickRunsDone();
}

module.exports = {
    SITE, REPLAY, PANEL_TABLE, options, served, serve, unplug, unplugAllBut, replay,
    actionsWithoutTicks, assertPixelsEqual, assertCanvasShows, WHITE, equalBoundsFault,
    VIEW_FIELDS, viewTexts, settingAndRun,
};
