// The game folder lives in the browser's storage: a saved game is there
// after a reload and after the browser is started again, and resuming it
// brings back the planet, the day, the cash and the cargo. A save taken out
// as a download and loaded into another browser resumes the same.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { Browser, engine } = require('./support/browser');

const options = 'seed=3&sound=off';

// The docked screen's header, holds and cash rows, and the first lot of the
// manifest as the Sell screen shows it (the buyers' price is drawn afresh on
// every arrival, so only the goods and what was paid for them).
async function voyageAsShown(page) {
  await page.waitUntilWaiting();
  const docked = await page.rows();
  await page.press('s');
  await page.waitUntilWaiting();
  const sell = await page.rows();
  await page.press('e');
  return {
    header: docked[0],
    holds: docked[11],
    cash: docked[13],
    goods: sell[4].replace(/We are being offerd.*/, ''),
    bought: sell[6].replace(/.*we bought it at/, ''),
  };
}

// From the title: instructions No, new voyage No, the first saved game Yes.
async function resume(page, name) {
  await page.press('n');
  await page.press('n');
  await page.waitUntilWaiting();
  assert.equal((await page.rows())[13], ` ${name.replace(/\.zpk$/, '')}`);
  await page.press('y');
  return voyageAsShown(page);
}

test('a saved game survives a reload and a browser restart, and moves to another browser', async (t) => {
  const browser = await new Browser().start();
  const other = new Browser();
  t.after(async () => {
    await browser.close();
    await other.close();
  });

  let page = await browser.open(options);
  await page.press('n');
  await page.press('y');
  // buy the first offer: a lot aboard, cash spent, days gone by
  await page.press('b');
  await page.press('y');
  await page.press('x');
  await page.press('e');
  const before = await voyageAsShown(page);
  assert.match(before.holds, /There Be 21 Empty Cargo Holds/);
  await page.press('q');
  await page.press('y');
  await page.press('y');
  await page.type('keep');
  await page.press('Enter');
  await page.press('y');
  await page.waitForSaid(' The voyage is over. Press any key for a new voyage.');

  await t.test('after a reload', async () => {
    await page.page.reload();
    await page.waitUntilWaiting();
    assert.deepEqual(await resume(page, 'keep.zpk'), before);
  });

  await t.test('after the browser was started again', { skip: engine.skipUnless('restart') }, async () => {
    await browser.stop();
    await browser.start();
    page = await browser.open(options);
    assert.deepEqual(await resume(page, 'keep.zpk'), before);
  });

  await t.test('F10 goes to the saved games and Escape back to the game, where the keys work again', async () => {
    await page.press('F10');
    assert.equal(await page.page.evaluate(() => document.activeElement.id), 'save-list');
    await page.page.keyboard.press('Escape');
    assert.equal(await page.page.evaluate(() => document.activeElement.id), 'game');
    const question = (await page.rows())[15];
    const saidBefore = (await page.said()).length;
    await page.press('F1');
    await page.waitUntilWaiting();
    assert.deepEqual((await page.said()).slice(saidBefore), [question]);
  });

  await t.test('taken out as a download, it resumes in another browser', async () => {
    await page.press('F10');
    const [download] = await Promise.all([page.page.waitForEvent('download'), page.page.click('#download')]);
    assert.equal(download.suggestedFilename(), 'keep.zpk');
    const downloaded = fs.readFileSync(await download.path());
    const kept = await page.page.evaluate(async () => Array.from(await Module.page.files.load('keep.zpk')));
    assert.deepEqual(downloaded, Buffer.from(kept));
    await page.page.keyboard.press('Escape');
    await other.start();
    const elsewhere = await other.open(options);
    assert.match(await elsewhere.load('keep.zpk', downloaded), /keep\.zpk is in the game folder/);
    assert.deepEqual(await resume(elsewhere, 'keep.zpk'), before);
    assert.deepEqual(elsewhere.errors, []);
  });
  assert.deepEqual(page.errors, []);
});

// From the title: a new voyage, quit at once, go straight and save as NAME.
async function quitAndSave(page, name) {
  for (const key of ['n', 'y', 'q', 'y', 'y']) await page.press(key);
  await page.type(name);
  await page.press('Enter');
  await page.press('y');
  await page.waitForSaid(' The voyage is over. Press any key for a new voyage.');
}

test('two pages of the game open at once keep each other\'s saves', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const first = await browser.open(options);
  const second = new (first.constructor)(await browser.context.newPage());
  await second.open(options, true);
  await quitAndSave(first, 'alpha');
  await quitAndSave(second, 'beta');
  await first.page.reload();
  await first.waitUntilWaiting();
  const names = await first.page.evaluate(async () => (await Module.page.files.names()).filter((name) => name.endsWith('.zpk')));
  assert.deepEqual(names.sort(), ['alpha.zpk', 'beta.zpk']);
});

// the browser's storage is taken away by a script that runs before the page's own
const withoutStorage = { skip: engine.skipUnless('initScript') };

test('where the browser keeps no files the game says so once and saves for the session', withoutStorage, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  await browser.context.addInitScript(() => {
    window.indexedDB.open = () => {
      throw new DOMException('not for this page', 'SecurityError');
    };
  });
  const page = await browser.open(options);
  assert.equal(await page.page.textContent('#notice'),
    'This browser keeps no files for this page: saved games last only until the page is closed.');
  await quitAndSave(page, 'brief');
  await page.press('x');
  await page.press('n');
  await page.press('n');
  await page.waitUntilWaiting();
  assert.equal((await page.rows())[13], ' brief');
  await t.test('the saved games list it', { skip: engine.skipUnless('focusEvents') }, async () => {
    await page.press('F10');
    assert.equal(await page.page.inputValue('#save-list'), 'brief.zpk');
  });
  assert.deepEqual(page.errors, []);
});
