// Where the focus goes is said: F10 to the saved games and Escape back to
// the game each put a line in the log, and the game's own description,
// which a screen reader reads whenever the focus comes back to it, is one
// short sentence or two, not the list of keys.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser, engine } = require('./support/browser');

// The application's description as Chromium gives it to screen readers.
async function applicationDescription(page) {
  const session = await page.page.context().newCDPSession(page.page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const application = nodes.find((node) => !node.ignored && node.role && node.role.value === 'application');
  return application.description ? application.description.value : '';
}

test('the game describes itself in a sentence and points to the keys',
  { skip: engine.skipUnless('accessibilityTree') }, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  const description = await applicationDescription(page);
  assert.ok(description.length > 0 && description.length <= 120, `"${description}"`);
  assert.match(description, /Keys/);
  assert.match(description, /F9 /);
  assert.match(description, /F10/);
});

test('F10 and Escape say where the focus went', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  const focused = () => page.page.evaluate(() => document.activeElement.id);
  for (let round = 0; round < 2; round++) {
    await page.press('F10');
    assert.equal(await focused(), 'save-list');
    assert.equal((await page.said()).at(-1), 'Saved games');
    await page.page.keyboard.press('Tab');
    await page.page.keyboard.press('Escape');
    assert.equal(await focused(), 'game');
    assert.equal((await page.said()).at(-1), 'Back in the game');
  }
  // the game takes its keys again, and says nothing more of the moves
  const question = (await page.rows())[15];
  await page.press('F1');
  await page.waitUntilWaiting();
  assert.equal((await page.said()).at(-1), question);
  assert.deepEqual(page.errors, []);
});
