// The page under its own Content-Security-Policy: only its own files, no inline script or style,
// WebAssembly allowed. The page as built carries no style attribute and no inline script, the
// policy is in force, and the program still comes from hyperboloid.wasm, which the head's script
// starts compiling.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { beforeEach, describe, it } = require('node:test');

const { waitFor } = require('../pagedriver');
const session = require('../session');

describe('content security policy', () => {
    let page;
    beforeEach(async () => {
        page = await session.openPage();
    });

    it('is built with no inline style or script', () => {
        const html = fs.readFileSync(path.join(session.site, 'index.html'), 'utf8');
        const tags = html.match(/<[a-z][^>]*>/gi);
        assert.ok(tags.length > 31);
        assert.deepEqual(tags.filter((tag) => /\sstyle\s*=/i.test(tag)), []);
        assert.deepEqual(tags.filter((tag) => /^<style/i.test(tag) ||
            (/^<script/i.test(tag) && !/\ssrc=/i.test(tag))), []);
    });

    it('refuses an inline style and still runs the program from its own file', async () => {
        const probe = await page.evaluate(() => new Promise((resolve) => {
            const element = document.createElement('span');
            document.body.append(element);
            document.addEventListener('securitypolicyviolation', (event) => {
                resolve({ directive: event.effectiveDirective,
                    color: getComputedStyle(element).color });
            }, { once: true });
            element.setAttribute('style', 'color: rgb(1, 2, 3)');
        }));
        assert.match(probe.directive, /^style-src/);
        assert.notEqual(probe.color, 'rgb(1, 2, 3)');
        // The engine's report of the refusal (where the driver sees the console at all) is the
        // only error the probe may leave. The engine reports it as it refuses the style, before
        // the violation's event: once an error logged after that event has come through, the
        // report has too.
        const MARK = 'policy probe done';
        await page.evaluate((mark) => console.error(mark), MARK);
        const errors = [];
        await waitFor(async () => {
            errors.push(...await page.takeErrors());
            return errors.includes(MARK);
        }, 'the error logged after the probe', 5000);
        const reports = errors.filter((error) => error !== MARK);
        for (const error of reports) assert.match(error, /Content.Security.Policy|inline style/i);
        const loaded = await page.evaluate(() => performance.getEntriesByType('resource')
            .map((entry) => new URL(entry.name).pathname.split('/').pop()));
        assert.ok(loaded.includes('hyperboloid.wasm'), loaded.join(' '));
        assert.ok(!loaded.includes('hyperboloid-embedded.js'), loaded.join(' '));
    });
});
