// A view's link in the page's address: opening the page with one fills the fields and draws
// exactly what typing them and pressing Setting (and Start) draws in the native program; a
// hostile one draws nothing it should not and opens no dialog; a link pasted into the open
// page's address does the same; and Copy link's address opens the same view.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, it } = require('node:test');

const { WHITE, actionsWithoutTicks, assertCanvasShows } = require('../harness');
const { waitFor } = require('../pagedriver');
const session = require('../session');

const FIELDS = ['EditA1', 'EditA2', 'EditA3', 'EditB1', 'EditB2', 'EditB3', 'EditAlfa',
    'EditBeta', 'EditX1', 'EditX2', 'EditY1'];

// The page loaded afresh at the address: a fragment alone would not reload an open page.
async function openAt(address) {
    const page = session.page;
    await page.goto('about:blank');
    await page.open(address);
    return page;
}

// The script that types the texts (fields in the panel's order, each changed one), leaves a
// bound and presses Setting.
function typedScript(texts) {
    let script = '';
    for (const [name, text] of Object.entries(texts)) script += `type ${name} "${text}"\n`;
    return `${script}leave\nsetting\n`;
}

async function fieldValues(page) {
    return page.evaluate((names) => Object.fromEntries(names.map((name) =>
        [name, document.getElementById(name).value])), FIELDS);
}

async function checkedAxis(page) {
    return page.evaluate(() => document.querySelector('input[name="axis"]:checked').id);
}

const EVERY_FIELD = 'A=2,-4,-6&B=1,5,3&view=60,25&x=-9,8&y=-6&axis=x';
const EVERY_TEXT = { EditA1: '2', EditA2: '-4', EditA3: '-6', EditB1: '1', EditB2: '5',
    EditB3: '3', EditAlfa: '60', EditBeta: '25', EditX1: '-9', EditX2: '8', EditY1: '-6' };

describe('links', () => {
    it('opens the page with every field and draws what typing them draws', async () => {
        const page = await openAt(`${session.url}#${EVERY_FIELD}&lang=de`);
        assert.deepEqual(await fieldValues(page), EVERY_TEXT);
        assert.equal(await page.value('EditY2'), '11.00');
        assert.equal(await checkedAxis(page), 'RadioRotX');
        await assertCanvasShows(page, typedScript(EVERY_TEXT));
    });

    // The runs a link starts take their ticks from here (the first comes a second after the
    // page opens): the page's timer is held to its whole run in pictures.js.
    it('presses Start where the link asks for it', async () => {
        const page = await openAt(`${session.url}#view=50,20&axis=y&start`);
        await page.holdTicks();
        await page.tickRunsDone();
        await assertCanvasShows(page,
            'type EditAlfa "50"\ntype EditBeta "20"\nleave\nsetting\nstart y\ntick 80\n');
    });

    // The runs after one another at the link's speed, which Copy link writes back.
    it('makes the runs a link carries and sets its speed', async () => {
        const page = await openAt(`${session.url}#view=50,20&axis=y&speed=2&runs=xz`);
        await page.holdTicks();
        assert.equal(await page.speed(), 2);
        // Another pace, which the link then carries and which changes no pixel.
        await page.setSpeed(1);
        const expected =
            `${session.url}#A=3,-3,-5&B=3,3,5&view=50,20&x=-7,7&y=-7&axis=y&speed=1&runs=xz`;
        // Copied while they are made, the link carries the runs still to come as well.
        assert.equal(await copyLink(page, false), expected);
        await page.tickRunsDone();
        await assertCanvasShows(page, 'type EditAlfa "50"\ntype EditBeta "20"\nleave\nsetting\n' +
            'start x\ntick 80\nstart z\ntick 80\n');
        assert.equal(await copyLink(page, false), expected);
    });

    // Each field gets what typing could put there; where a step would fault, nothing is
    // pressed: the picture stays white and no dialog opens.
    const hostile = [
        ['texts that are no numbers, escaped', 'A=1%2C5,abc,-7%20&view=%2045',
            { EditA1: '1,5', EditA2: 'abc', EditA3: '-7 ', EditAlfa: ' 45' }, 'typed'],
        ['repeated and unknown keys, empty parts', 'zz=1&A=4&A=2,%zz,&&x=-10&x=-9,9&axis=q',
            { EditA1: '2', EditA2: '%zz', EditA3: '', EditX1: '-9', EditX2: '9' }, 'typed'],
        // 40 ones are a point far beyond every pixel.
        ['thousands of characters', `A=${'1'.repeat(5000)}&${'lang=x&'.repeat(500)}B=${
            '%F0%9D%91%A5'.repeat(30)}`,
        { EditA1: '1'.repeat(40), EditB1: '\u{1D465}'.repeat(20) }, 'white'],
        // The horizontal angle reads as 0.
        ['broken escapes and bytes', 'A=%FF,%,%00%0A5&view=%zz',
            { EditA1: '\uFFFD', EditA2: '%', EditA3: '5', EditAlfa: '%zz' }, 'white'],
        ['equal bounds', 'x=3,3&start', { EditX1: '3', EditX2: '3' }, 'white'],
        ['a vertical angle of 0', 'view=30,0&start', { EditBeta: '0' }, 'white'],
        ['an overflowing bound', 'x=1e400&start', { EditX1: '1e400' }, 'white'],
    ];
    for (const [what, link, texts, picture] of hostile) {
        it(`takes ${what}`, async () => {
            const page = await openAt(`${session.url}#${link}`);
            const values = await fieldValues(page);
            for (const [name, text] of Object.entries(texts)) assert.equal(values[name], text, name);
            const state = await page.state();
            assert.equal(state.faults, 0);
            assert.equal(await page.faultBoxOpen(), false);
            assert.equal(state.runs, 0);
            if (picture === 'typed') {
                await assertCanvasShows(page, typedScript(texts));
            } else {
                assert.ok((await page.canvas()).equals(WHITE));
            }
        });
    }

    // Sets the address's fragment and returns once the page has handled the change: a listener
    // added now runs after the page's own, in the same dispatch.
    async function changeHash(page, link) {
        await page.evaluate((fragment) => new Promise((resolve) => {
            window.addEventListener('hashchange', () => resolve(), { once: true });
            location.hash = fragment;
        }), link);
    }

    it('takes a link pasted into the open page, and passes over other keys', async () => {
        const page = await openAt(session.url);
        await changeHash(page, 'lang=de');
        assert.ok((await page.canvas()).equals(WHITE));
        await page.evaluate((link) => {
            location.hash = link;
        }, `${EVERY_FIELD}&lang=de`);
        await waitFor(async () => (await page.value('EditX1')) === '-9', 'the link to be taken');
        await assertCanvasShows(page, typedScript(EVERY_TEXT));
        // Only the language changed: the view is not opened again.
        await page.recordActions();
        await changeHash(page, `${EVERY_FIELD}&lang=fr`);
        assert.deepEqual(actionsWithoutTicks(await page.actions()), []);
    });

    // The clipboard as the page writes it, through navigator.clipboard or, where that refuses,
    // the copy event; returns what was copied.
    async function copyLink(page, refuse) {
        await page.evaluate((refusing) => {
            window.copied = null;
            if (navigator.clipboard) {
                navigator.clipboard.writeText = (text) => {
                    if (refusing) return Promise.reject(new Error('refused'));
                    window.copied = text;
                    return Promise.resolve();
                };
            }
            window.addEventListener('copy', (event) => {
                window.copied = event.clipboardData.getData('text/plain');
            });
        }, refuse);
        await page.clickId('CopyLink');
        const copied = await waitFor(() => page.evaluate(() => window.copied), 'the copy');
        await waitFor(async () => (await page.evaluate(() =>
            document.getElementById('LinkStatus').textContent)) === 'Link copied',
        'the confirmation');
        return copied;
    }

    for (const refuse of [false, true]) {
        it(`copies a link that opens the same view${refuse ? ', through the copy event' : ''}`,
            async () => {
                let page = await openAt(session.url);
                const texts = { EditA1: '1,5', EditB3: '2.5E-1', EditAlfa: '-40', EditX2: '9' };
                for (const [name, text] of Object.entries(texts)) await page.typeInto(name, text);
                await page.clickId('RadioRotY');
                await page.clickId('Button1');
                const copied = await copyLink(page, refuse);
                assert.equal(copied, `${session.url}#A=1%2C5,-3,-5&B=3,3,2.5E-1&view=-40,35&` +
                    'x=-7,9&y=-7&axis=y');
                assert.equal(await page.evaluate(() => location.hash), '');
                page = await openAt(copied);
                assert.equal(await checkedAxis(page), 'RadioRotY');
                await assertCanvasShows(page, typedScript(texts));
            });
    }

    it('opens a link from the disk too', async () => {
        const page = await openAt(`file://${path.join(session.site, 'index.html')}#${EVERY_FIELD}`);
        assert.deepEqual(await fieldValues(page), EVERY_TEXT);
        await assertCanvasShows(page, typedScript(EVERY_TEXT));
    });
});
