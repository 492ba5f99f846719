// Installable and offline: the manifest's icons are what it says, Chromium finds nothing that
// keeps the page from being installed, and after one visit over http the page opens, from its
// own address and from its folder's, and draws with the network cut off; in the language of that
// visit too, whose catalogue alone the worker keeps, also once the page is changed. A new version
// on a server that lets the browser keep its files for a year comes whole, is announced in the
// open page, which does not reload by itself, and works offline.
'use strict';

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { afterEach, beforeEach, describe, it } = require('node:test');

const { assertCanvasShows, served, serve, unplug } = require('../harness');
const { SLOW_LIMIT, waitFor } = require('../pagedriver');
const session = require('../session');

describe('installable and offline', () => {
    let page, server;
    // A server of its own: a first visit to an address the browser has not seen.
    beforeEach(async () => {
        page = session.page;
        server = await serve(session.site);
        await session.openPage(`${server.url}index.html`);
        // The worker fetches its script and every file it keeps as the page opens; a server
        // unplugged while that is under way would show up as the page's error in the next case.
        await waitFor(() => page.evaluate(() => navigator.serviceWorker.ready.then(() => true)),
            'the service worker', SLOW_LIMIT);
    });
    afterEach(async () => {
        if (session.can('devTools')) {
            await page.devTools('Network.emulateNetworkConditions', { offline: false,
                latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
        }
        await unplug(server);
    });

    it('declares a name, a standalone display and its icons in their sizes', async () => {
        const manifest = await page.evaluate(async () => {
            const address = document.querySelector('link[rel=manifest]').href;
            const declared = await (await fetch(address)).json();
            const icons = [];
            for (const icon of declared.icons) {
                const image = new Image();
                image.src = new URL(icon.src, address).href;
                await image.decode();
                icons.push([icon.sizes, icon.type, `${image.naturalWidth}x${image.naturalHeight}`]);
            }
            return { ...declared, icons };
        });
        assert.equal(manifest.name, 'Rotational Hyperboloid');
        assert.equal(manifest.short_name, 'Hyperboloid');
        assert.equal(manifest.display, 'standalone');
        assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
        const png = manifest.icons.filter(([, type]) => type === 'image/png');
        assert.deepEqual(png.map(([sizes]) => sizes), ['192x192', '512x512']);
        for (const [sizes, , natural] of png) assert.equal(natural, sizes);
    });

    it('is installable', { skip: !session.can('devTools') }, async () => {
        await page.devTools('Page.enable');
        const { installabilityErrors } = await page.devTools('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
    });

    // Once the service worker has kept the files and looks after the page.
    const workerInCharge = () => waitFor(() => page.evaluate(() => navigator.serviceWorker.ready
        .then(() => navigator.serviceWorker.controller !== null)), 'the service worker', SLOW_LIMIT);

    // The service worker has kept the files and looks after the page; then the network goes.
    async function cutOff() {
        await workerInCharge();
        await unplug(server);
        if (session.can('devTools')) {
            await page.devTools('Network.enable');
            await page.devTools('Network.emulateNetworkConditions', { offline: true, latency: 0,
                downloadThroughput: 0, uploadThroughput: 0 });
        }
    }

    // Which of `files` the worker keeps.
    const kept = (files) => page.evaluate(async (names) => {
        const found = [];
        for (const name of names) if (await caches.match(name)) found.push(name);
        return found;
    }, files);

    it('opens and draws without a network after one visit', async () => {
        await cutOff();
        for (const address of [`${server.url}index.html`, server.url]) {
            await page.open(address);
            await page.clickId('Button1');
            await assertCanvasShows(page, 'setting\n');
        }
    });

    // A first visit in German to `site` at another address, whose worker the English visit did
    // not meet; returns once the worker has kept the catalogue.
    async function firstVisitInGerman(site) {
        await unplug(server);
        server = await serve(site);
        const address = `${server.url}index.html?lang=de`;
        await session.openPage(address);
        await waitFor(async () => (await kept(['lang/de.js'])).length === 1,
            "the worker keeping the page's catalogue", SLOW_LIMIT);
        return address;
    }

    it('keeps the language of a first visit, and no other', async () => {
        const address = await firstVisitInGerman(session.site);
        assert.deepEqual(await kept(['lang/de.js', 'lang/fr.js', 'lang/zh-CN.js', 'icons/512.png']),
            ['lang/de.js']);
        await cutOff();
        await page.open(address);
        assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
            document.getElementById('PanelTitle').textContent]), ['de', 'Bedienfeld']);
        await page.clickId('Button1');
        await assertCanvasShows(page, 'setting\n');
    });

    // The site in `folder` changed as a new build changes it: the page's markup, the program's
    // script, its WebAssembly (a custom section, which changes no behaviour) and the worker's
    // version. Returns the new worker's cache and the digest of every file it keeps as it
    // installs.
    function changeBuild(folder) {
        const edit = (name, change) => {
            const file = path.join(folder, name);
            fs.writeFileSync(file, change(fs.readFileSync(file)));
        };
        const marker = '<meta charset="utf-8">\n<meta name="build" content="next">';
        edit('index.html', (bytes) => Buffer.from(bytes.toString('utf8')
            .replace('<meta charset="utf-8">', marker)));
        edit('hyperboloid.js', (bytes) => Buffer.concat([bytes, Buffer.from('// next\n')]));
        const name = Buffer.from('build');
        const payload = Buffer.from('next');
        edit('hyperboloid.wasm', (bytes) => Buffer.concat([bytes,
            Buffer.from([0, 1 + name.length + payload.length, name.length]), name, payload]));
        let files = [];
        let cache = '';
        edit('sw.js', (bytes) => {
            const worker = bytes.toString('utf8');
            files = JSON.parse(worker.match(/const FILES = JSON\.parse\('([^']*)'\)/)[1]);
            cache = `${worker.match(/const CACHE = '([^']+)'/)[1]}-next`;
            return Buffer.from(worker.replace(/const CACHE = '[^']+'/, `const CACHE = '${cache}'`));
        });
        const digests = {};
        for (const file of files) {
            const bytes = served(file, fs.readFileSync(path.join(folder, file)));
            digests[file] = crypto.createHash('sha256').update(bytes).digest('hex');
        }
        return { cache, digests };
    }

    // A copy of the site in `site`, served with `how` at an address of its own and visited until
    // its worker looks after the page, then changed as a new build changes it: its address, and
    // what changeBuild returns.
    async function visitedThenChanged(site, how) {
        fs.cpSync(session.site, site, { recursive: true });
        await unplug(server);
        server = await serve(site, how);
        const address = `${server.url}index.html`;
        await session.openPage(address);
        await workerInCharge();
        return { address, ...changeBuild(site) };
    }

    // The digest of each of `files` as the cache `name` keeps it.
    const keptDigests = (name, files) => page.evaluate(async (cacheName, names) => {
        const cache = await caches.open(cacheName);
        const digests = {};
        for (const file of names) {
            const kept = await cache.match(file);
            const digest = kept && await crypto.subtle.digest('SHA-256', await kept.arrayBuffer());
            digests[file] = digest && Array.from(new Uint8Array(digest),
                (byte) => byte.toString(16).padStart(2, '0')).join('');
        }
        return digests;
    }, name, files);

    // What the page and its workers are at: a failed wait's error says it. `oldVersion`: the
    // page the case marked is still there; `clicked`, `leaving`: see beforeReload().
    const withWorkers = async (error) => {
        const seen = await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            const state = (worker) => worker && `${worker.state} ${worker.scriptURL}`;
            const meta = document.querySelector('meta[name=build]');
            return {
                build: meta ? meta.content : 'first',
                caches: await caches.keys(),
                controller: state(navigator.serviceWorker.controller),
                active: registration && state(registration.active),
                waiting: registration && state(registration.waiting),
                installing: registration && state(registration.installing),
                notice: Boolean(document.getElementById('UpdateNotice')),
                oldVersion: Boolean(window.oldVersion),
                clicked: Boolean(window.reloadClicked),
                leaving: sessionStorage.getItem('testLeaving'),
            };
        }).catch(String);
        throw new Error(`${error.message}; seen: ${JSON.stringify(seen)}`);
    };

    // Before Reload is pressed: the page notes that the click came, and, in its tab's session
    // storage, what its workers were at when it left.
    const beforeReload = () => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        document.getElementById('ReloadPage').addEventListener('click', () => {
            window.reloadClicked = true;
        });
        addEventListener('pagehide', () => {
            const state = (worker) => worker && worker.state;
            sessionStorage.setItem('testLeaving', JSON.stringify({
                active: state(registration.active), waiting: state(registration.waiting),
                controller: state(navigator.serviceWorker.controller) }));
        });
    });

    // The build the page shows; '' while it is going away.
    const build = () => page.evaluate(() => {
        const meta = document.querySelector('meta[name=build]');
        return document.body.dataset.ready === 'true' ? (meta ? meta.content : 'first') : '';
    }).catch(() => '');

    it('takes a new version whole from a server that lets browsers keep files', async () => {
        const site = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-version-'));
        try {
            const { address, cache, digests } = await visitedThenChanged(site,
                { cacheControl: 'public, max-age=31536000' });
            // The next visit still opens the version its worker keeps, whose files the browser
            // holds besides; the new worker meanwhile keeps the new files, and the page says so
            // and stays as it is.
            await session.openPage(address);
            assert.equal(await build(), 'first');
            await page.evaluate(() => {
                window.oldVersion = true;
            });
            await waitFor(() => page.evaluate(() => document.body.dataset.update === 'ready'),
                'the notice of a new version', SLOW_LIMIT).catch(withWorkers);
            assert.deepEqual(await page.evaluate(() => [window.oldVersion,
                document.getElementById('UpdateNotice').textContent]),
            [true, 'A new version is ready: Reload']);
            assert.deepEqual(await keptDigests(cache, Object.keys(digests)), digests);
            // A change of controller that is not the new worker's taking over leaves the page as
            // it is, though Reload was pressed: its message to the new worker held back here, the
            // page would otherwise
            // leave, into the old version (Chromium and Firefox begin to at the reload's call;
            // WebKit's page was gone by the next command).
            assert.equal(await page.evaluate(async () => {
                window.addEventListener('beforeunload', () => {
                    window.leaving = true;
                });
                const post = ServiceWorker.prototype.postMessage;
                const asked = new Promise((resolve) => {
                    ServiceWorker.prototype.postMessage = resolve;
                });
                document.getElementById('ReloadPage').click();
                await asked;
                ServiceWorker.prototype.postMessage = post;
                navigator.serviceWorker.dispatchEvent(new Event('controllerchange'));
                return Boolean(window.leaving);
            }), false);
            assert.deepEqual(await page.evaluate(() => [window.oldVersion,
                Boolean(document.getElementById('ReloadPage'))]).catch(String), [true, true]);
            // Its Reload button opens the new version, which then opens without a network too.
            await beforeReload();
            await page.clickId('ReloadPage');
            await waitFor(async () => (await build()) === 'next', 'the new version', SLOW_LIMIT)
                .catch(withWorkers);
            assert.deepEqual(await page.evaluate(() => caches.keys()), [cache]);
            await page.clickId('Button1');
            await assertCanvasShows(page, 'setting\n');
            await cutOff();
            await page.open(address);
            assert.equal(await build(), 'next');
            await page.clickId('Button1');
            await assertCanvasShows(page, 'setting\n');
        } finally {
            fs.rmSync(site, { recursive: true, force: true });
        }
    });

    // A new worker whose install fails (here its WebAssembly, refused twice by the server) is
    // asked for again, and the page still hears of the new version, kept whole.
    it('finds a new version once the files its worker failed to fetch come', async () => {
        const site = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-retry-'));
        try {
            let refusals = 0;
            const { address, cache, digests } = await visitedThenChanged(site, { change: {
                'hyperboloid.wasm': (bytes) => (refusals > 0 && refusals-- > 0 ? null : bytes),
            } });
            refusals = 2;
            await session.openPage(address);
            await waitFor(() => page.evaluate(() => document.body.dataset.update === 'ready'),
                'the notice of a new version', SLOW_LIMIT).catch(withWorkers);
            assert.equal(refusals, 0);
            assert.equal(await build(), 'first');
            assert.deepEqual(await keptDigests(cache, Object.keys(digests)), digests);
        } finally {
            fs.rmSync(site, { recursive: true, force: true });
        }
    });

    it('keeps the catalogue in use when a changed page brings a new worker', async () => {
        // A site of its own, which the case changes as a new version of the page would.
        const site = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-update-'));
        try {
            fs.cpSync(session.site, site, { recursive: true });
            await firstVisitInGerman(site);
            const worker = path.join(site, 'sw.js');
            const before = fs.readFileSync(worker, 'utf8');
            const [, version] = before.match(/const CACHE = '([^']+)'/);
            fs.writeFileSync(worker, before.replace(version, `${version}-next`));
            await page.evaluate(() => navigator.serviceWorker.getRegistration()
                .then((registration) => registration.update()));
            await waitFor(() => page.evaluate(() => document.body.dataset.update === 'ready'),
                'the notice of a new version', SLOW_LIMIT).catch(withWorkers);
            await page.evaluate(() => {
                window.oldVersion = true;
            });
            await beforeReload();
            await page.clickId('ReloadPage');
            await waitFor(async () => {
                const names = await page.evaluate(() => caches.keys()).catch(() => []);
                return names.length === 1 && names[0] === `${version}-next`;
            }, 'the new worker in place of the old', SLOW_LIMIT).catch(withWorkers);
            // The page the new worker reloaded, whole, before its server goes.
            await waitFor(() => page.evaluate(() => !window.oldVersion &&
                document.body.dataset.ready === 'true').catch(() => false), 'the reloaded page',
            SLOW_LIMIT);
            assert.deepEqual(await kept(['lang/de.js', 'lang/fr.js']), ['lang/de.js']);
        } finally {
            fs.rmSync(site, { recursive: true, force: true });
        }
    });
});
