// The page under its own Content-Security-Policy: only its own files, no inline script or style,
// WebAssembly allowed. The page as built carries no style attribute and no inline script, the
// policy is in force, and the program still comes from hyperboloid.wasm, which the head's script
// starts compiling.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { beforeEach, describe, it } = require('node:test');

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
        // The engine's report of the refusal, which may come a moment later (or, where the driver
        // sees no console, never), is the only error the probe may leave.
        const errors = [];
        for (const until = Date.now() + 3000; errors.length === 0 && Date.now() < until;) {
            errors.push(...await page.takeErrors());
            await page.pause(50);
        }
        errors.push(...await page.takeErrors());
        for (const error of errors) assert.match(error, /Content.Security.Policy|inline style/i);
        const loaded = await page.evaluate(() => performance.getEntriesByType('resource')
            .map((entry) => new URL(entry.name).pathname.split('/').pop()));
        assert.ok(loaded.includes('hyperboloid.wasm'), loaded.join(' '));
        assert.ok(!loaded.includes('hyperboloid-embedded.js'), loaded.join(' '));
    });
});
