// Takes the README's screenshot of the web edition in Chromium: the default Setting and one run
// about z. Usage: node screenshot.js SITE_FOLDER OUTPUT.png
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const { serve } = require('./harness');
const { PuppeteerPage } = require('./puppeteerpage');
const { SLOW_LIMIT } = require('./pagedriver');

async function main() {
    const [site, output] = process.argv.slice(2);
    const server = await serve(path.resolve(site));
    const page = await PuppeteerPage.launch('chromium');
    try {
        await page.setViewport({ width: 910, height: 560 });
        await page.open(`${server.url}index.html`);
        await page.clickId('Button1');
        await page.clickId('Start_Button');
        await page.waitState((s) => s.runs === 0 && s.repaints === 81, 'the run', SLOW_LIMIT);
        fs.writeFileSync(output, await page.page.screenshot({ type: 'png' }));
    } finally {
        await page.close();
        server.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
