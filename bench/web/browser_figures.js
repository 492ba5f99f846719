// Figures of the web edition in headless Chromium, printed as "name value unit" lines:
// web_bench's figures in the browser; the first picture from the start of navigation, at full
// speed and with the processor slowed four times (as on a low-end phone), for the page as built
// (hyperboloid.wasm compiled while it arrives) against the same page with the WebAssembly embedded
// in a script as text, as the page takes it from the disk, and against two floors (a bare page
// with a canvas, and the page's own markup and style, each putting a white picture with no
// program); main-thread busy time during a run at "max"; and the page's transfer size compressed
// with gzip.
//
// Usage: node browser_figures.js WASM_BUILD_FOLDER [LOADS] [start]
// ("start": only the page's start, the first pictures and the first answered click)
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const browserTests = path.join(__dirname, '..', '..', 'tests', 'browser');
const { serve } = require(path.join(browserTests, 'harness'));
const { waitFor } = require(path.join(browserTests, 'pagedriver'));
const { PuppeteerPage } = require(path.join(browserTests, 'puppeteerpage'));

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// What a first visit in English fetches over http(s): the service worker and the files it keeps
// as it installs, which are those the page loads. A language's catalogue adds 2.5 to 3.1 KB.
function transferSize(site) {
    const kept = JSON.parse(fs.readFileSync(path.join(site, 'sw.js'), 'utf8')
        .match(/const FILES = JSON\.parse\('([^']*)'\);/)[1]);
    let raw = 0, packed = 0;
    for (const name of ['sw.js', ...kept]) {
        const data = fs.readFileSync(path.join(site, name));
        raw += data.length;
        packed += zlib.gzipSync(data, { level: 9 }).length;
    }
    console.log(`page_bytes ${raw} B`);
    console.log(`page_bytes_gzip ${packed} B`);
}

async function benchInBrowser(page, base) {
    await page.goto(`${base}bench/web/bench_page.html`);
    await waitFor(() => page.evaluate(() => document.body.dataset.done), 'web_bench', 600000);
    const lines = await page.evaluate(() => document.getElementById('out').textContent);
    for (const line of lines.split('\n')) {
        if (line && !line.startsWith('checksum')) console.log(`chromium_${line}`);
    }
}

// Set on every page the figures load: Setting is clicked as soon as the button is there (at the
// first frames, while the page is still arriving), as an impatient user would; the page answers
// it once its program is ready (its state's firstAnswer).
function clickSettingAtOnce() {
    const click = () => {
        const button = document.getElementById('Button1');
        if (button) button.click();
        else requestAnimationFrame(click);
    };
    requestAnimationFrame(click);
}

// Set on every page too: when the carried first picture (first.png, the canvas's background) was
// painted, from the browser's element timing of the canvas, which each site's markup asks for
// as it is served (the largest-contentful-paint leaves out so plain a picture). The browser
// reports a paint once its frame is on the screen, which may be after the page's own first
// picture: the figures wait for it.
function watchCarriedPicture() {
    window.carriedPicturePainted = -1;
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            if (entry.identifier === 'carried' && window.carriedPicturePainted < 0) {
                window.carriedPicturePainted = entry.renderTime || entry.loadTime;
            }
        }
    }).observe({ type: 'element', buffered: true });
}
const timedMarkup = (bytes) => Buffer.from(bytes.toString('utf8')
    .replace('<canvas id="Image"', '<canvas elementtiming="carried" id="Image"'));

// The page's own first picture (ms from the start of navigation), the carried picture's paint,
// the first answered click and the load event, one cold load each (no cache, no service worker),
// alternating the builds of the page.
async function firstPictures(page, sites, loads, slowdown) {
    await page.devTools('Network.enable');
    await page.devTools('Network.setCacheDisabled', { cacheDisabled: true });
    await page.devTools('Network.setBypassServiceWorker', { bypass: true });
    await page.devTools('Emulation.setCPUThrottlingRate', { rate: slowdown });
    const figures = ['first_picture', 'carried_picture', 'first_answer', 'load_event'];
    const times = Object.fromEntries(figures.map((figure) => [figure,
        Object.fromEntries(Object.keys(sites).map((name) => [name, []]))]));
    const early = await page.page.evaluateOnNewDocument(clickSettingAtOnce);
    const watch = await page.page.evaluateOnNewDocument(watchCarriedPicture);
    for (let k = 0; k < loads; ++k) {
        for (const [name, url] of Object.entries(sites)) {
            await page.goto('about:blank');
            await page.goto(url);
            const [first, answer, loaded] = await waitFor(() => page.evaluate(() => {
                const state = window.hyperboloid && window.hyperboloid.state();
                const load = performance.getEntriesByType('navigation')[0].loadEventEnd;
                // A floor's page has no program to answer.
                const answered = state && (!('firstAnswer' in state) || state.firstAnswer >= 0);
                return state && state.firstPicture >= 0 && load > 0 && answered &&
                    [state.firstPicture, 'firstAnswer' in state ? state.firstAnswer : -1, load];
            }), 'the first picture');
            times.first_picture[name].push(first);
            // -1 for a page that carries none (the bare floor).
            times.carried_picture[name].push(await waitFor(() => page.evaluate(() => {
                const carries = performance.getEntriesByName(
                    new URL('first.png', location.href).href).length > 0;
                return carries ? window.carriedPicturePainted >= 0 && window.carriedPicturePainted
                    : -1;
            }), 'the carried picture\'s paint'));
            times.first_answer[name].push(answer);
            times.load_event[name].push(loaded);
        }
    }
    await page.page.removeScriptToEvaluateOnNewDocument(early.identifier);
    await page.page.removeScriptToEvaluateOnNewDocument(watch.identifier);
    await page.devTools('Emulation.setCPUThrottlingRate', { rate: 1 });
    for (const figure of figures) {
        for (const name of Object.keys(sites)) {
            // A floor's page has no program to answer a click.
            const values = times[figure][name].filter((value) => value >= 0);
            if (values.length === 0) continue;
            console.log(`${figure}_${name}_cpu${slowdown} ${median(values).toFixed(1)} ms`);
            console.log(`${figure}_${name}_cpu${slowdown}_loads ${values.length} of ${loads}`);
        }
    }
}

async function taskSeconds(page) {
    const { metrics } = await page.devTools('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Main-thread task time per wall time: during a run at "max", idle with the timer on, and a bare
// canvas page that only puts one small rectangle on its canvas every 20 ms.
async function busyShare(page, base, runs) {
    await page.open(`${base}site/index.html`);
    await page.devTools('Performance.enable');
    await page.clickId('Button1');
    const shares = [], idle = [], peer = [];
    const share = async (during) => {
        // No polling while measuring: each look into the page is work on its main thread.
        const busy = await taskSeconds(page), wall = Date.now();
        await during();
        return (await taskSeconds(page) - busy) / ((Date.now() - wall) / 1000);
    };
    for (let k = 0; k < runs; ++k) {
        await page.waitRunsDone();
        shares.push(await share(async () => {
            await page.clickId('Start_Button');
            await sleep(1500); // the run lasts 80 ticks of 20 ms
        }));
        await page.waitRunsDone();
        idle.push(await share(() => sleep(1500)));
    }
    console.log(`busy_share_run_max ${(100 * median(shares)).toFixed(2)} %`);
    console.log(`busy_share_idle ${(100 * median(idle)).toFixed(2)} %`);

    await page.goto(`${base}bench/web/canvas_peer.html`);
    await waitFor(() => page.evaluate(() => document.body.dataset.ready), 'the peer');
    await page.devTools('Performance.enable');
    for (let k = 0; k < runs; ++k) {
        peer.push(await share(async () => {
            await page.evaluate(() => window.startRun());
            await sleep(1500);
        }));
        await sleep(300);
    }
    console.log(`busy_share_canvas_peer ${(100 * median(peer)).toFixed(2)} %`);
}

// The floors under the first picture, as folders of their own: `bare`, a page that holds only
// the canvas, whose script puts a white picture on it (what any page that shows a picture costs
// this browser); `markup`, the web edition's own page and style sheets with that script in place
// of the program's (what the panel's markup, style and first layout cost).
function floorSites(site) {
    const peer = fs.readFileSync(path.join(__dirname, 'first_picture_peer.js'));
    const bare = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-bare-'));
    fs.writeFileSync(path.join(bare, 'peer.js'), peer);
    fs.writeFileSync(path.join(bare, 'index.html'), '<!doctype html>\n<html lang="en">\n<head>\n' +
        '<meta charset="utf-8">\n<title>bare</title>\n<link rel="icon" href="data:,">\n' +
        '<script src="peer.js" defer></script>\n</head>\n<body>\n' +
        '<canvas id="Image" width="500" height="500"></canvas>\n</body>\n</html>\n');
    const markup = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-markup-'));
    fs.cpSync(site, markup, { recursive: true });
    fs.writeFileSync(path.join(markup, 'peer.js'), peer);
    const index = path.join(markup, 'index.html');
    const html = fs.readFileSync(index, 'utf8')
        .replace(/<script src="[^"]+"( defer)?><\/script>\n/g, '');
    if (!html.includes('</head>')) throw new Error('the page has no head');
    const withPeer = html.replace('</head>', '<script src="peer.js" defer></script>\n</head>');
    fs.writeFileSync(index, withPeer);
    return { bare, markup };
}

async function main() {
    const build = path.resolve(process.argv[2]);
    const loads = Number(process.argv[3] || 15);
    const startOnly = process.argv[4] === 'start';
    const site = path.join(build, 'site');
    transferSize(site);
    // The peer: the same page taking its program as it does from the disk, hyperboloid-embedded.js
    // with the WebAssembly inside as text: its head starts no fetch of hyperboloid.wasm.
    const embedded = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-embedded-'));
    fs.cpSync(site, embedded, { recursive: true });
    const head = path.join(embedded, 'page-head.js');
    const script = fs.readFileSync(head, 'utf8');
    const withoutFetch = script.replace(/\/\/ ---- web\/fetchwasm\.js\n[^]*?(?=\/\/ ---- web\/)/, '');
    if (withoutFetch === script) throw new Error('the page\'s head no longer holds fetchwasm.js');
    fs.writeFileSync(head, withoutFetch);
    fs.rmSync(path.join(embedded, 'hyperboloid.wasm'));
    const floors = floorSites(site);
    const folders = [embedded, floors.bare, floors.markup];
    const server = await serve(build, { change: { 'site/index.html': timedMarkup } });
    const peerServers = await Promise.all(folders.map((folder) =>
        serve(folder, { change: { 'index.html': timedMarkup } })));
    const page = await PuppeteerPage.launch('chromium');
    try {
        if (!startOnly) await benchInBrowser(page, server.url);
        const [embeddedPage, barePage, markupPage] =
            peerServers.map((peer) => `${peer.url}index.html`);
        const sites = { streamed: `${server.url}site/index.html`, embedded: embeddedPage,
            bare: barePage, markup: markupPage };
        await firstPictures(page, sites, loads, 1);
        await firstPictures(page, sites, loads, 4);
        if (!startOnly) await busyShare(page, server.url, 5);
    } finally {
        await page.close();
        server.close();
        for (const peer of peerServers) peer.close();
        for (const folder of folders) fs.rmSync(folder, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
