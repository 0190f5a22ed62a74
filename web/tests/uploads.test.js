// A saved game loaded from the player's computer: the answer tells what
// became of it, and the game folder holds exactly what the answer claims,
// whether the game waits for a key alone or with the title tune playing on.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser, engine } = require('./support/browser');
const { savedGameText } = require('./support/saved_game');

const savedGame = savedGameText({ cash: 777 });

// A name of `bytes` bytes in UTF-8 ending in .zpk, mostly of two-byte
// letters, so that it has far fewer characters than bytes.
function nameOfBytes(bytes) {
  const letters = bytes - '.zpk'.length;
  return 'a'.repeat(letters % 2) + '\u00e4'.repeat(Math.floor(letters / 2)) + '.zpk';
}

// The names of the files in the browser's storage, as IndexedDB itself
// holds them: one record a file, under its path in the game folder.
const storedNames = (page) => page.page.evaluate(() => new Promise((resolve, reject) => {
  const opening = indexedDB.open('/quarnvol');
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const keys = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
    keys.onsuccess = () => {
      opening.result.close();
      resolve(keys.result.filter((key) => key.startsWith('/quarnvol/')).map((key) => key.slice('/quarnvol/'.length)));
    };
  };
}));
const listedNames = (page) => page.page.$$eval('#save-list option', (options) => options.map((o) => o.value));

const tooLong = 'That file name is too long for the game folder: a name there has at most 255 bytes.';

test('a name a folder on disk can hold is taken, a longer one is refused with its reason',
  { skip: engine.skipUnless('anyUploadName') }, async (t) => {
  const cases = [
    { bytes: 255, answer: (name) => `${name} is in the game folder: to resume it, answer No when the crew asks ` +
      'whether this is the start of a new voyage.', kept: true },
    { bytes: 256, answer: () => tooLong, kept: false },
    { bytes: 300, answer: () => tooLong, kept: false },
  ];
  // the game waiting for a key alone, and waiting for a key or its timer
  // while the title tune plays on
  for (const options of ['seed=3&sound=off', 'seed=3']) {
    const browser = await new Browser().start();
    t.after(() => browser.close());
    const page = await browser.open(options, { untilWaiting: options.includes('sound=off') });
    for (const { bytes, answer, kept } of cases) {
      const name = nameOfBytes(bytes);
      assert.equal(Buffer.byteLength(name), bytes);
      assert.equal(await page.load(name, savedGame), answer(name), `${bytes} bytes with ${options}`);
      assert.equal((await storedNames(page)).includes(name), kept, `${bytes} bytes stored with ${options}`);
      assert.equal((await listedNames(page)).includes(name), kept, `${bytes} bytes listed with ${options}`);
    }
    assert.deepEqual(page.errors, []);
  }
});

// Ways the browser refuses to keep a file: put throws at once (as when the
// storage is full), or the transaction is aborted after it.
const refusals = {
  'put throws': () => {
    IDBObjectStore.prototype.put = function put() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  },
  'the transaction aborts': () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function abortingPut(...args) {
      const request = put.apply(this, args);
      this.transaction.abort();
      return request;
    };
  },
};

test('a saved game the browser would not keep is said to be lost, and is nowhere', async (t) => {
  for (const [how, refuse] of Object.entries(refusals)) {
    const browser = await new Browser().start();
    t.after(() => browser.close());
    const page = await browser.open('seed=3&sound=off');
    await page.page.evaluate(refuse);
    assert.equal(await page.load('up.zpk', savedGame),
      'up.zpk could not be put in the game folder: the browser would not keep it in its storage.', how);
    assert.deepEqual(await storedNames(page), [], how);
    assert.ok(!(await listedNames(page)).includes('up.zpk'), how);
    await page.page.reload();
    await page.waitUntilWaiting();
    assert.deepEqual(await storedNames(page), [], `${how}, after a reload`);
    // the resume question finds no saved game: the title goes on to a new voyage
    await page.press('n');
    await page.press('n');
    await page.waitUntilWaiting();
    assert.ok(!(await page.rows()).some((row) => row.trim() === 'up'), how);
    assert.deepEqual(page.errors, [], how);
  }
});
