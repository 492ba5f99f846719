// A page that cannot load says so, in the page, within seconds and without waiting for the
// page's own time limit: its WebAssembly missing, corrupt or refused by its policy, a script of
// it missing or broken, a browser without WebAssembly; a program that never starts, at that
// limit. The message is in the page's language where its catalogue came and says what to do; the body's data-ready says "failed" and
// data-failure why. A catalogue that is missing or broken leaves a working page in English with
// a note that says so.
'use strict';

const assert = require('node:assert/strict');
const { afterEach, describe, it } = require('node:test');

const { assertCanvasShows, serve, unplug } = require('../harness');
const { SLOW_LIMIT, waitFor } = require('../pagedriver');
const session = require('../session');

// The page's own limit on a program that does not follow its files (page.js): a failure before
// it came from the failure itself.
const LOAD_LIMIT_MS = 10000;

const RELOAD = {
    en: 'The program could not be loaded. Reload the page; if that does not help, tell whoever ' +
        'looks after this site.',
    de: 'Das Programm konnte nicht geladen werden. Laden Sie die Seite neu; hilft das nicht, ' +
        'wenden Sie sich an die Betreuung dieser Website.',
};
// In German: the message comes from the catalogue also where the failure is seen before it.
const BROWSER_DE = 'Dieser Browser kann das Programm nicht ausführen. Öffnen Sie die Seite in ' +
    'einem aktuellen Browser.';

const text = (bytes) => bytes.toString('utf8');
// The page's markup with `edit` applied, failing where it changes nothing.
const markup = (edit) => (bytes) => {
    const changed = edit(text(bytes));
    assert.notEqual(changed, text(bytes));
    return Buffer.from(changed);
};

// What each case serves instead of the built file, the language it asks for, and the failure and
// message the page must end in.
const FAILURES = [
    ['the WebAssembly missing, in German', { 'hyperboloid.wasm': () => null }, 'de',
        'program', RELOAD.de],
    ['the WebAssembly cut short', { 'hyperboloid.wasm': (bytes) => bytes.subarray(0, 4096) },
        'en', 'program', RELOAD.en],
    ['the WebAssembly refused by the policy', {
        'index.html': markup((html) => html.replace(" 'wasm-unsafe-eval'", '')),
    }, 'en', 'program', RELOAD.en],
    ["the program's script missing", { 'hyperboloid.js': () => null }, 'en', 'file', RELOAD.en],
    // The head's script, which watches the others: the deferred scripts see that it did not
    // run, and the page cannot have chosen a language.
    ["the head's script missing, in German", { 'page-head.js': () => null }, 'de', 'file',
        RELOAD.en],
    ["the head's script cut short", { 'page-head.js': (bytes) => bytes.subarray(0, 3000) },
        'en', 'file', RELOAD.en],
    ['a page script broken',
        { 'page-scripts.js': (bytes) => Buffer.from(`${text(bytes)}\n}`) }, 'en', 'script',
        RELOAD.en],
    ['a browser without WebAssembly, in German', {
        'index.html': markup((html) => html.replace('<script src="page-head.js">',
            '<script src="nowasm.js"></script>\n<script src="page-head.js">')),
        'nowasm.js': () => Buffer.from('delete globalThis.WebAssembly;\n'),
    }, 'de', 'browser', BROWSER_DE],
];

// A catalogue that did not come: missing, broken, or one that gives another language's texts.
const CATALOGUES = [
    ['missing', () => null],
    ['broken', (bytes) => bytes.subarray(0, bytes.length / 2)],
    ['calling back for another language', (bytes) => Buffer.from(text(bytes)
        .replace("hyperboloidCatalogue('de'", "hyperboloidCatalogue('fr'"))],
];

describe('a page that cannot load', () => {
    let server = null;
    afterEach(async () => {
        if (server) await unplug(server);
        server = null;
    });

    // The page from a server that serves `change`, in `lang`; returns how its loading ended.
    async function load(change, lang) {
        server = await serve(session.site, { change });
        await session.page.goto(`${server.url}index.html?lang=${lang}`);
        return waitFor(() => session.page.evaluate(() => document.body.dataset.ready && {
            ready: document.body.dataset.ready, failure: document.body.dataset.failure,
            notice: document.body.dataset.notice || '', after: performance.now(),
            lang: document.documentElement.lang,
            message: (document.getElementById('LoadFailed') || {}).textContent,
            programShown: document.getElementById('Program').offsetHeight > 0,
        }), 'the loading to end', 3 * LOAD_LIMIT_MS);
    }

    for (const [what, change, lang, failure, message] of FAILURES) {
        it(`says so with ${what}`, async () => {
            const ended = await load(change, lang);
            assert.deepEqual([ended.ready, ended.failure, ended.message, ended.programShown],
                ['failed', failure, message, false]);
            assert.ok(ended.after < LOAD_LIMIT_MS, `failed after ${ended.after} ms`);
            // The browser's own report of what failed is all it may leave.
            await session.page.takeErrors();
        });
    }

    // A program that never calls back: the page's own time limit ends the waiting.
    it('says so when the program does not start in time', async () => {
        const ended = await load({
            'hyperboloid.js': () => Buffer.from('function createHyperboloid() {\n' +
                '    return new Promise(() => {});\n}\n'),
        }, 'en');
        assert.deepEqual([ended.ready, ended.failure, ended.message],
            ['failed', 'time', RELOAD.en]);
        assert.ok(ended.after >= LOAD_LIMIT_MS, `failed after ${ended.after} ms`);
        await session.page.takeErrors();
    });

    for (const [what, change] of CATALOGUES) {
        it(`works in English, and says so, with its catalogue ${what}`, async () => {
            const ended = await load({ 'lang/de.js': change }, 'de');
            assert.deepEqual([ended.ready, ended.notice, ended.lang], ['true', 'catalogue', 'en']);
            assert.match(await session.page.evaluate(() =>
                document.getElementById('LoadNotice').textContent), /in English/);
            await session.page.clickId('Button1');
            await assertCanvasShows(session.page, 'setting\n');
            // The worker the working page registers fetches its files: not from an unplugged
            // server, which would show as the next case's error.
            await waitFor(() => session.page.evaluate(() => navigator.serviceWorker.ready
                .then(() => true)), 'the service worker', SLOW_LIMIT);
            await session.page.takeErrors();
        });
    }
});
