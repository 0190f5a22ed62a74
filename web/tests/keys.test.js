// While the game has focus its keys reach the game and never the browser:
// F1..F10, / , Tab and the backquote do not reload, search, open help or move
// the focus away; the keys the game answers to are answered.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser } = require('./support/browser');

const question = '  Would you like to read the instructions';

test('the review keys, Tab and the backquote stay in the game', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  let navigations = 0;
  page.page.on('framenavigated', () => navigations++);
  // every keydown, seen before the page's own handler, to ask afterwards
  // whether the browser was kept from it
  await page.page.evaluate(() => {
    window.stillTheSamePage = true;
    window.keydowns = [];
    window.addEventListener('keydown', (event) => window.keydowns.push(event), true);
  });
  const countOf = async (text) => (await page.said()).filter((line) => line === text).length;

  const keys = [
    // F1 says the message again; so does ; (the key with F1's code)
    { key: 'F1', then: async () => assert.equal(await countOf(question), 2) },
    { key: ';', then: async () => assert.equal(await countOf(question), 3) },
    // Tab moves the highlight down, the backquote up
    { key: 'Tab', then: async () => assert.equal((await page.said()).at(-1), ' No') },
    { key: '`', then: async () => assert.equal((await page.said()).at(-1), ' Yes') },
    // F6 steps back through what was said: the newest first
    { key: 'F6', then: async () => assert.equal((await page.said()).at(-1), ' Yes') },
    { key: 'F6', then: async () => assert.equal((await page.said()).at(-1), ' No') },
    { key: 'F7', then: async () => assert.equal((await page.said()).at(-1), ' Yes') },
    // F9 and / say the keys of the question, into the live region
    { key: 'F9', then: async () => assert.equal(await countOf(' Letters that choose at once: Y Yes, N No, E Exit'), 1) },
    { key: '/', then: async () => assert.equal(await countOf(' Letters that choose at once: Y Yes, N No, E Exit'), 2) },
    { key: 'Shift+Tab' }, { key: 'F2' }, { key: 'F3' }, { key: 'F4' }, { key: 'F5' }, { key: 'F8' },
    { key: 'Shift+F3' }, { key: 'ArrowDown' }, { key: 'ArrowUp' },
  ];
  for (const { key, then } of keys) {
    await page.press(key);
    await page.waitUntilWaiting();
    if (then) await then();
    assert.equal(await page.page.evaluate(() => document.activeElement.id), 'game', `focus after ${key}`);
  }
  const kept = await page.page.evaluate(() => window.keydowns.filter((e) => !/^(Shift)$/.test(e.key))
    .map((e) => ({ key: e.key, kept: e.defaultPrevented })));
  assert.equal(kept.length, keys.length);
  for (const { key, kept: prevented } of kept) assert.ok(prevented, `the browser was given ${key}`);
  assert.equal(navigations, 0);
  assert.ok(await page.page.evaluate(() => window.stillTheSamePage));
  assert.deepEqual(page.errors, []);
});

test('keys held with Ctrl, Alt or Meta, F11 and F12 are the browser\'s', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  await page.page.evaluate(() => {
    window.keydowns = [];
    window.addEventListener('keydown', (event) => window.keydowns.push(event), true);
  });
  const before = (await page.said()).length;
  for (const key of ['Control+y', 'Alt+n', 'Meta+e', 'F11', 'F12']) await page.press(key);
  await page.waitUntilWaiting();
  const given = await page.page.evaluate(() => window.keydowns.filter((e) => !/^(Control|Alt|Meta)$/.test(e.key))
    .map((e) => e.defaultPrevented));
  assert.deepEqual(given, [false, false, false, false, false]);
  // the question is still open, unanswered
  assert.equal((await page.said()).length, before);
  assert.equal((await page.rows())[15], question);
});
