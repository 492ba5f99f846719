// The record of the page's actions, which only the tests that replay them need: a page keeps
// none until asked, and from then on every action.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('node:test');

const { actionsWithoutTicks } = require('../harness');
const session = require('../session');

describe('action record', () => {
    it('is kept only from the moment a test asks for it', async () => {
        const page = await session.openPage();
        await page.clickId('Button1');
        await page.waitState((s) => s.repaints === 1, 'the Setting');
        assert.equal(await page.actions(), '');
        await page.recordActions();
        await page.typeInto('EditA1', '2');
        await page.clickId('Button1');
        await page.waitState((s) => s.repaints === 2, 'the second Setting');
        assert.deepEqual(actionsWithoutTicks(await page.actions()),
            ['type EditA1 "2"', 'setting']);
    });
});
