// The picture as a file: Save picture (its button and Ctrl+S on the picture) gives
// hyperboloid.png with exactly the pixels the desktop's core draws for the same actions, Save as
// SVG the vector picture with the fields' values, Copy picture an image of the same pixels or,
// where the browser has no image clipboard, Copy link's refusal, and Share picture is offered
// only where the browser shares files. In Chromium, the printed page (Page.printToPDF, read back
// with poppler) is one page with the picture, large, its lines where the canvas's pixels are,
// and the caption, without the controls.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it } = require('node:test');

const { assertPixelsEqual, replay, settingAndRun } = require('../harness');
const { waitFor } = require('../pagedriver');
const { readPng } = require('../png');
const session = require('../session');

// Catches the page's downloads, in order: each {name, base64 of the bytes}.
async function catchDownloads(page) {
    await page.evaluate(() => {
        window.downloads = [];
        // The page's policy lets no fetch read a blob: address; the blob itself is kept.
        const blobs = new Map();
        const make = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
            const address = make(blob);
            blobs.set(address, blob);
            return address;
        };
        HTMLAnchorElement.prototype.click = function click() {
            const { download } = this;
            blobs.get(this.href).arrayBuffer().then((buffer) => {
                let binary = '';
                for (const byte of new Uint8Array(buffer)) binary += String.fromCharCode(byte);
                window.downloads.push({ name: download, data: btoa(binary) });
            });
        };
    });
}

async function nextDownload(page, count) {
    await waitFor(async () => (await page.evaluate(() => window.downloads.length)) >= count,
        `download ${count}`);
    const { name, data } = await page.evaluate((k) => window.downloads[k], count - 1);
    return { name, data: Buffer.from(data, 'base64') };
}

// A PNG's pixels as the canvas gives them: red, green, blue, 255.
function rgbaOf(png) {
    const picture = readPng(png);
    assert.equal(picture.width, 500);
    assert.equal(picture.height, 500);
    const rgba = Buffer.alloc(500 * 500 * 4, 255);
    picture.rows.forEach((row, r) => {
        for (let c = 0; c < 500; ++c) row.copy(rgba, 4 * (500 * r + c), 3 * c, 3 * c + 3);
    });
    return rgba;
}

async function status(page) {
    return page.evaluate(() => document.getElementById('PictureStatus').textContent);
}

const CAPTION = ['A = 2, -3, -5    B = 3, 3, 5', 'Horizontal angle 30\u00B0    Vertical angle 35\u00B0',
    'Rotate about the z axis'];

describe('the picture as a file', () => {
    it('saves, copies and offers to share the picture the desktop draws', async () => {
        const page = await session.openPage();
        await page.recordActions();
        await page.typeInto('EditA1', '2');
        await settingAndRun(page);
        const { picture } = replay(await page.actions());
        await catchDownloads(page);

        await page.clickId('SavePicture');
        const png = await nextDownload(page, 1);
        assert.equal(png.name, 'hyperboloid.png');
        assertPixelsEqual(rgbaOf(png.data), picture);
        // The same from the keyboard, on the focused picture.
        await page.evaluate(() => document.getElementById('Image').focus());
        await page.press('Control+s');
        assertPixelsEqual(rgbaOf((await nextDownload(page, 2)).data), picture);

        await page.clickId('SaveVector');
        const svg = await nextDownload(page, 3);
        assert.equal(svg.name, 'hyperboloid.svg');
        const text = svg.data.toString('utf8');
        assert.match(text, /^<\?xml[^]*<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
        assert.match(text, /<path stroke="#ff0000" d="M/);
        for (const line of CAPTION) assert.ok(text.includes(`>${line}<`), line);

        // Copy picture: the image where the browser has ClipboardItem, else the refusal.
        const hasItems = await page.evaluate(() => typeof ClipboardItem !== 'undefined' &&
            window.isSecureContext && !!(navigator.clipboard && navigator.clipboard.write));
        if (hasItems) {
            await page.evaluate(() => {
                window.copied = null;
                navigator.clipboard.write = async (items) => {
                    const blob = await items[0].getType('image/png');
                    let binary = '';
                    for (const byte of new Uint8Array(await blob.arrayBuffer())) {
                        binary += String.fromCharCode(byte);
                    }
                    window.copied = btoa(binary);
                };
            });
            await page.clickId('CopyPicture');
            await waitFor(async () => (await status(page)) === 'Picture copied', 'the copy');
            const copied = await page.evaluate(() => window.copied);
            assertPixelsEqual(rgbaOf(Buffer.from(copied, 'base64')), picture);
            await page.evaluate(() => {
                navigator.clipboard.write = () => Promise.reject(new Error('refused'));
            });
        }
        await page.evaluate(() => {
            document.getElementById('PictureStatus').textContent = '';
        });
        await page.clickId('CopyPicture');
        await waitFor(async () => (await status(page)) === 'The browser refused the clipboard',
            'the refusal');

        const offered = await page.evaluate(() => !document.getElementById('SharePicture').hidden);
        const canShare = await page.evaluate(() => {
            try {
                return !!(navigator.canShare && navigator.share && navigator.canShare({
                    files: [new File([new Blob([], { type: 'image/png' })], 'hyperboloid.png',
                        { type: 'image/png' })],
                }));
            } catch (error) {
                return false;
            }
        });
        assert.equal(offered, canShare);
    });

    it('prints one page with the picture, large, and its caption', { skip: !session.can('devTools') },
        async () => {
            const page = await session.openPage();
            await page.typeInto('EditA1', '2');
            await settingAndRun(page);
            await page.evaluate(() => document.getElementById('Image').focus());
            const canvas = await page.canvas();
            // What the browser does before it prints, the page's own Print button included.
            await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
            const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hyperboloid-print-'));
            try {
                const pdf = path.join(folder, 'page.pdf');
                await page.page.pdf({ path: pdf, format: 'A4', printBackground: false });
                const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
                assert.equal(text.split('\f').length - 1, 1, 'one page');
                for (const line of CAPTION) {
                    assert.ok(text.replace(/\s+/g, ' ').includes(line.replace(/\s+/g, ' ')),
                        `${line} in ${text}`);
                }
                for (const control of ['Setting', 'Copy link', 'Save picture']) {
                    assert.ok(!text.includes(control), control);
                }
                // The page drawn so that the picture's 170 mm are 1000 pixels, without smoothing;
                // A4 is 210 mm wide and the page's margins 12 mm.
                const resolution = 1000 / (170 / 25.4);
                const left = Math.round((12 + (210 - 24 - 170) / 2) / 25.4 * resolution);
                const top = Math.round(12 / 25.4 * resolution);
                const base = path.join(folder, 'page');
                execFileSync('pdftoppm', ['-png', '-singlefile', '-aa', 'no', '-aaVector', 'no',
                    '-r', resolution.toFixed(6), '-x', String(left), '-y', String(top), '-W', '1000',
                    '-H', '1000', pdf, base]);
                const printed = readPng(fs.readFileSync(`${base}.png`));
                const inked = (x, y) => x >= 0 && y >= 0 && x < 1000 && y < 1000 &&
                    printed.rows[y].readUIntBE(3 * x, 3) !== 0xffffff;
                const drawn = (c, r) => c >= 0 && r >= 0 && c < 500 && r < 500 &&
                    canvas.readUIntBE(4 * (500 * r + c), 3) !== 0xffffff;
                let drawnCount = 0;
                for (let r = 0; r < 500; ++r) {
                    for (let c = 0; c < 500; ++c) {
                        if (!drawn(c, r)) continue;
                        ++drawnCount;
                        let near = false;
                        for (let y = 2 * r - 2; y < 2 * r + 4 && !near; ++y) {
                            for (let x = 2 * c - 2; x < 2 * c + 4 && !near; ++x) near = inked(x, y);
                        }
                        assert.ok(near, `nothing printed near column ${c}, row ${r}`);
                    }
                }
                assert.ok(drawnCount > 1000);
                for (let y = 0; y < 1000; ++y) {
                    for (let x = 0; x < 1000; ++x) {
                        if (!inked(x, y)) continue;
                        const c = Math.floor(x / 2), r = Math.floor(y / 2);
                        let near = false;
                        for (let dr = -1; dr <= 1 && !near; ++dr) {
                            for (let dc = -1; dc <= 1 && !near; ++dc) near = drawn(c + dc, r + dr);
                        }
                        assert.ok(near, `printed at ${x}, ${y} where the picture has nothing`);
                    }
                }
            } finally {
                fs.rmSync(folder, { recursive: true, force: true });
            }
        });
});
