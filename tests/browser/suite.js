// The web edition's browser tests in one engine: node suite.js chromium|firefox|webkit [1|2].
// One browser serves every case; each case loads the page afresh. A part (1 or 2) runs only
// that half of the case files, so that two browsers of a slow engine share its cases.
'use strict';

const { after, afterEach, before, describe } = require('node:test');
const path = require('node:path');

const harness = require('./harness');
const { SITE, REPLAY, PANEL_TABLE, serve, unplugAllBut } = harness;
const session = require('./session');

const ENGINES = {
    chromium: () => require('./puppeteerpage').PuppeteerPage.launch('chromium'),
    firefox: () => require('./puppeteerpage').PuppeteerPage.launch('firefox'),
    webkit: () => require('./webdriverpage').WebDriverPage.launch(),
};

// The case files, in the order they run, in two parts of about the same length in WebKit.
const PARTS = [
    ['pictures', 'faults', 'panel', 'layout', 'keyboard', 'speedbar', 'smallscreens', 'exit',
        'fromdisk', 'offline', 'policy', 'actions', 'languages', 'links', 'lookaround'],
    ['edgelines', 'resetview', 'surface', 'help', 'loadfailures', 'firstpicture', 'picturefile',
        // Last: once a page has left the full screen, WebKit's MiniBrowser shows a toolbar, which
        // keeps its window wider than a phone's screen.
        'largescreens'],
];

const [engine, part] = process.argv.slice(2);
if (!session.engines.includes(engine) || (part !== undefined && !['1', '2'].includes(part))) {
    console.error(`usage: node suite.js ${Object.keys(ENGINES).join('|')} [1|2]`);
    process.exit(2);
}
if (!SITE || !REPLAY || !PANEL_TABLE) {
    console.error('HYPERBOLOID_SITE, HYPERBOLOID_REPLAY and HYPERBOLOID_PANEL_TABLE name the ' +
        'page, the replay tool and the panel table');
    process.exit(2);
}

session.engine = engine;
// WebDriver classic adds no script before a page loads: the server adds the error watch.
harness.options.watchErrorsFromLoad = engine === 'webkit';
describe(engine, () => {
    before(async () => {
        session.site = path.resolve(SITE);
        session.server = await serve(session.site);
        session.url = session.server.url + 'index.html';
        session.page = await ENGINES[engine]();
    });

    after(async () => {
        try {
            if (session.page) await session.page.close();
        } finally {
            await unplugAllBut();
        }
    });

    // No case may leave an error in the page's console. Node 18 runs this before a group's own
    // afterEach and skips those once it fails, so a failed case's servers and viewport are put
    // back here: a server left listening would keep the suite from ending.
    afterEach(async () => {
        const errors = await session.page.takeErrors();
        if (!errors.length) return;
        await unplugAllBut(session.server);
        await session.page.resetViewport();
        throw new Error(`the page reported errors: ${errors.join('; ')}`);
    });

    for (const name of part ? PARTS[part - 1] : PARTS.flat()) require(`./cases/${name}`);
});
