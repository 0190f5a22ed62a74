// Where the browser keeps no files for this page, however it comes to
// that, a screen reader user hears it first of all: the warning that saved
// games last only until the page closes is the first line of the log, and
// is shown below the game as well.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser, engine } = require('./support/browser');

const warning = 'This browser keeps no files for this page: saved games last only until the page is closed.';

// Ways a page is denied the browser's storage.
const denials = {
  'no IndexedDB at all': () => {
    Object.defineProperty(window, 'indexedDB', { value: undefined });
  },
  'opening it throws': () => {
    window.indexedDB.open = () => {
      throw new DOMException('not for this page', 'SecurityError');
    };
  },
  'opening it fails': () => {
    window.indexedDB.open = () => {
      const request = {};
      setTimeout(() => request.onerror(new Event('error', { cancelable: true })), 10);
      return request;
    };
  },
};

// the storage is taken away by a script that runs before the page's own
test('without the browser\'s storage the warning is the first line said', { skip: engine.skipUnless('initScript') },
  async (t) => {
  for (const [how, deny] of Object.entries(denials)) {
    const browser = await new Browser().start();
    t.after(() => browser.close());
    await browser.context.addInitScript(deny);
    const page = await browser.open('seed=3&sound=off');
    const said = await page.said();
    assert.equal(said[0], warning, how);
    assert.ok(said.includes('  Would you like to read the instructions'), how);
    assert.equal(await page.page.textContent('#notice'), warning, how);
    assert.deepEqual(page.errors, [], how);
  }
});

test('with the browser\'s storage nothing is said of it', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=3&sound=off');
  assert.ok(!(await page.said()).includes(warning));
  assert.equal(await page.page.textContent('#notice'), '');
});
