// Chromium (over the DevTools protocol) and Firefox ESR (over WebDriver BiDi) through
// puppeteer-core, which drives the browsers Debian installs and downloads none.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const { PageDriver, waitFor } = require('./pagedriver');
const { readPng } = require('./png');

// Debian's Chromium, headless, as root, on a machine without a network.
const CHROMIUM_FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required'];

// Firefox without its own network traffic and first-run pages.
const FIREFOX_PREFS = {
    'app.update.enabled': false,
    'browser.shell.checkDefaultBrowser': false,
    'datareporting.policy.dataSubmissionEnabled': false,
    'media.autoplay.default': 0,
};

const DESKTOP = { width: 1000, height: 700 };

class PuppeteerPage extends PageDriver {
    static async launch(engine) {
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), `hyperboloid-${engine}-`));
        const options = engine === 'chromium'
            ? { browser: 'chrome', executablePath: '/usr/bin/chromium', args: CHROMIUM_FLAGS }
            : { browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                extraPrefsFirefox: FIREFOX_PREFS };
        // No request or issue events: no case reads them, and following every request cost
        // Firefox a third of a page load's processor time (0.45 s against 0.32 s), Chromium a
        // twentieth.
        const browser = await puppeteer.launch({ ...options, headless: true, userDataDir: profile,
            defaultViewport: DESKTOP, protocolTimeout: 180000, networkEnabled: false,
            issuesEnabled: false });
        // A tab of its own: Firefox's first tab never gets the focus when headless, and leaving
        // a field counts only where the document has it.
        const first = await browser.pages();
        const page = await browser.newPage();
        for (const other of first) await other.close();
        return new PuppeteerPage(engine, browser, page, profile);
    }

    constructor(engine, browser, page, profile) {
        super(engine);
        this.browser = browser;
        this.page = page;
        this.profile = profile;
        // Whether the page emulates a touch screen (Chromium).
        this.touch = false;
        this.errors = [];
        page.on('pageerror', (error) => this.errors.push(String(error.message || error)));
        page.on('console', (message) => {
            if (message.type() === 'error') this.errors.push(message.text());
        });
    }

    async goto(url) {
        await this.page.goto(url, { waitUntil: 'load' });
    }

    evaluate(fn, ...args) {
        return this.page.evaluate(fn, ...args);
    }

    click(x, y) {
        return this.page.mouse.click(x, y);
    }

    async drag(pointerType, points) {
        const [first, ...rest] = points;
        if (pointerType === 'touch') {
            const touch = await this.page.touchscreen.touchStart(first.x, first.y);
            for (const p of rest) await touch.move(p.x, p.y);
            await touch.end();
            return;
        }
        await this.page.mouse.move(first.x, first.y);
        await this.page.mouse.down();
        for (const p of rest) await this.page.mouse.move(p.x, p.y, { steps: 4 });
        await this.page.mouse.up();
    }

    async press(...keys) {
        for (const key of keys) {
            const parts = key.length > 1 ? key.split('+') : [key];
            const main = parts.pop();
            for (const modifier of parts) await this.page.keyboard.down(modifier);
            await this.page.keyboard.press(main);
            for (const modifier of parts.reverse()) await this.page.keyboard.up(modifier);
        }
    }

    type(text) {
        return this.page.keyboard.type(text);
    }

    async setViewport({ width, height, deviceScaleFactor = 1, touch = false },
        { reload = true } = {}) {
        if (this.engine === 'chromium') {
            // On puppeteer's own session, past its setViewport, which loads the page again at
            // each change of touch screen even where the page is about to be left: a case on a
            // phone cost three page loads' processor time instead of one.
            const client = this.page._client();
            await Promise.all([
                client.send('Emulation.setDeviceMetricsOverride',
                    { width, height, deviceScaleFactor, mobile: touch }),
                client.send('Emulation.setTouchEmulationEnabled', { enabled: touch }),
            ]);
            const changed = touch !== this.touch;
            this.touch = touch;
            if (changed && reload) await this.page.reload({ waitUntil: 'load' });
        } else {
            try {
                await this.page.setViewport({ width, height, deviceScaleFactor });
            } catch (error) {
                // An older Firefox ESR (Debian 12's before its updates) knows no screen
                // orientation override, which puppeteer sends along with the size; the size is
                // set all the same, though the failure may come first.
                if (!/setScreenOrientationOverride/.test(error.message)) throw error;
            }
        }
        const wanted = `${[width, height, deviceScaleFactor]}`;
        await waitFor(async () => `${await this.evaluate(() =>
            [innerWidth, innerHeight, devicePixelRatio])}` === wanted, `a viewport of ${wanted}`,
        10000);
    }

    resetViewport() {
        return this.setViewport(DESKTOP, { reload: false });
    }

    // The clip in the viewport; puppeteer takes it in the document.
    async screenshot(clip) {
        const [x, y] = await this.evaluate(() => [scrollX, scrollY]);
        return readPng(Buffer.from(await this.page.screenshot({ type: 'png',
            captureBeyondViewport: false, clip: { ...clip, x: clip.x + x, y: clip.y + y } })));
    }

    takeErrors() {
        return this.errors.splice(0);
    }

    async devTools(method, params = {}) {
        if (!this.session) this.session = await this.page.createCDPSession();
        return this.session.send(method, params);
    }

    async close() {
        await this.browser.close();
        fs.rmSync(this.profile, { recursive: true, force: true });
    }
}

module.exports = { PuppeteerPage, CHROMIUM_FLAGS };
