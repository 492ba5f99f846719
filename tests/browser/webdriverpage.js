// WebKit: Debian's WebKitWebDriver driving WebKitGTK's MiniBrowser on a private Xvfb display,
// through the W3C WebDriver protocol (HTTP and JSON; Node's own fetch is the client).
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');

const { watchErrors } = require('./errorwatch');
const { PageDriver, waitFor } = require('./pagedriver');
const { crop, readPng } = require('./png');

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const DESKTOP = { width: 1000, height: 700 };
// Room for a projector's viewport. Without a window manager the keyboard's focus follows the X
// pointer, which stays in the screen's middle: every window is centred on it.
const SCREEN = { width: 3840, height: 2400 };

// WebDriver's codes of the keys the tests press.
const KEYS = {
    Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009',
    Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
    Delete: '\uE017', F1: '\uE031', F11: '\uE03B',
};

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer().listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
        server.on('error', reject);
    });
}

// Xvfb on the first free display, which it reports itself (-displayfd).
function startXvfb() {
    return new Promise((resolve, reject) => {
        const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0',
            `${SCREEN.width}x${SCREEN.height}x24`, '-nolisten', 'tcp', '-noreset'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
        let text = '';
        xvfb.stdio[3].on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n')) resolve({ xvfb, display: `:${text.trim()}` });
        });
        xvfb.on('error', reject);
        xvfb.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
    });
}

class WebDriverPage extends PageDriver {
    static async launch() {
        const { xvfb, display } = await startXvfb();
        const port = await freePort();
        // HYPERBOLOID_WEBKIT_LOG names a file for the driver's and the browser's own messages.
        const log = process.env.HYPERBOLOID_WEBKIT_LOG;
        const output = log ? fs.openSync(log, 'a') : 'ignore';
        const driver = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`], {
            stdio: ['ignore', output, output],
            // No accessibility bus on a test display.
            env: { ...process.env, DISPLAY: display, NO_AT_BRIDGE: '1' },
        });
        const page = new WebDriverPage(xvfb, driver, `http://127.0.0.1:${port}`);
        try {
            await waitFor(() => page.command('GET', '/status').then(() => true, () => false),
                'WebKitWebDriver', 20000);
            // Full-screen: MiniBrowser shows no toolbar, so that the window is the viewport and
            // narrows to a phone's width.
            const session = await page.command('POST', '/session', {
                capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
                    binary: MINIBROWSER, args: ['--automation', '--full-screen'] } } },
            });
            page.session = `/session/${session.sessionId}`;
            await page.resetViewport();
        } catch (error) {
            await page.close();
            throw error;
        }
        return page;
    }

    constructor(xvfb, driver, address) {
        super('webkit');
        this.xvfb = xvfb;
        this.driver = driver;
        this.address = address;
        this.session = null;
    }

    // A command of the WebDriver protocol; routes that do not start with /session or /status
    // are the session's own.
    async command(method, route, body) {
        const own = !/^\/(session|status)\b/.test(route);
        const response = await fetch(this.address + (own ? this.session : '') + route, {
            method,
            headers: { 'content-type': 'application/json; charset=utf-8' },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok) {
            throw new Error(`WebDriver ${method} ${route}: ${answer.value.error}: ` +
                answer.value.message);
        }
        return answer.value;
    }

    async goto(url) {
        await this.command('POST', '/url', { url });
        // The test server's pages watch their errors from their start; any other from now on.
        await this.evaluate(watchErrors);
    }

    evaluate(fn, ...args) {
        return this.command('POST', '/execute/async', {
            script: `const done = arguments[arguments.length - 1];
                Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1)))
                    .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
            args,
        }).then((result) => {
            if (result && 'error' in result) throw new Error(`in the page: ${result.error}`);
            return result ? result.value : undefined;
        });
    }

    // WebKitWebDriver now and then answers a script that ran during a run at "max" with "Could
    // not parse script result", the page unharmed (seen with the page of earlier commits too).
    // Reading the state changes nothing in the page, so that read alone is asked again.
    async state() {
        for (let attempt = 1; ; ++attempt) {
            try {
                return await super.state();
            } catch (error) {
                const unparsed = /Could not parse script result/.test(error.message);
                if (!unparsed || attempt === 3) throw error;
            }
        }
    }

    pointer(pointerType, steps) {
        return this.command('POST', '/actions', { actions: [{
            type: 'pointer', id: pointerType, parameters: { pointerType }, actions: steps,
        }] });
    }

    click(x, y) {
        return this.drag('mouse', [{ x, y }]);
    }

    drag(pointerType, points) {
        const at = (p) => ({ type: 'pointerMove', origin: 'viewport', x: Math.round(p.x),
            y: Math.round(p.y), duration: 0 });
        const steps = [at(points[0]), { type: 'pointerDown', button: 0 }];
        for (const p of points.slice(1)) steps.push({ ...at(p), duration: 50 });
        steps.push({ type: 'pointerUp', button: 0 });
        return this.pointer(pointerType, steps);
    }

    async keys(sequence) {
        await this.command('POST', '/actions', { actions: [{
            type: 'key', id: 'keyboard', actions: sequence,
        }] });
    }

    async press(...keys) {
        for (const key of keys) {
            const parts = (key.length > 1 ? key.split('+') : [key]).map((k) => KEYS[k] || k);
            const down = parts.map((value) => ({ type: 'keyDown', value }));
            const up = parts.reverse().map((value) => ({ type: 'keyUp', value }));
            await this.keys([...down, ...up]);
        }
    }

    type(text) {
        return this.keys([...text].flatMap((value) => [{ type: 'keyDown', value },
            { type: 'keyUp', value }]));
    }

    // The window is the viewport and what the browser shows around it: nothing at first, a
    // toolbar once the page has left the full screen (MiniBrowser shows one then); the device
    // pixel ratio stays 1.
    async setViewport({ width, height }) {
        const [aroundWidth, aroundHeight] = await this.evaluate(() =>
            [outerWidth - innerWidth, outerHeight - innerHeight]);
        const outer = { width: width + aroundWidth, height: height + aroundHeight };
        await this.command('POST', '/window/rect', { ...outer,
            x: Math.floor((SCREEN.width - outer.width) / 2),
            y: Math.floor((SCREEN.height - outer.height) / 2) });
        // The window manager may settle the size a moment after the command returns, the more so
        // on a busy machine.
        let size;
        try {
            await waitFor(async () => {
                size = await this.evaluate(() => [innerWidth, innerHeight]);
                return size[0] === width && size[1] === height;
            }, 'the window\'s size', 5000);
        } catch (error) {
            if (!/^timed out/.test(error.message)) throw error;
            throw new Error(`the window took ${size} instead of ${[width, height]}`);
        }
    }

    resetViewport() {
        return this.setViewport(DESKTOP);
    }

    // The viewport's pixels (here one device pixel a CSS pixel), cut to the clip.
    async screenshot(clip) {
        const whole = readPng(Buffer.from(await this.command('GET', '/screenshot'), 'base64'));
        return crop(whole, clip);
    }

    async takeErrors() {
        return this.evaluate(() => (window.testErrors || []).splice(0));
    }

    async close() {
        if (this.session) {
            await this.command('DELETE', this.session).catch(() => {});
        }
        this.driver.kill();
        this.xvfb.kill();
    }
}

module.exports = { WebDriverPage };
