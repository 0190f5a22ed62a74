// What a screen reader is given: the game as one focused application whose
// screen is hidden, and one live region holding every spoken line in order
// (and no more than the last 500); axe-core finds no violation.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser, engine } = require('./support/browser');

const axePath = require.resolve('axe-core/axe.min.js');

// Chromium's own accessibility tree, as a screen reader is given it.
async function accessibilityTree(page) {
  const session = await page.page.context().newCDPSession(page.page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textBelow = (node) => (node.childIds || []).flatMap((id) => {
    const child = byId.get(id);
    if (!child) return [];
    const own = !child.ignored && child.role && child.role.value === 'StaticText' ? [child.name.value] : [];
    return [...own, ...textBelow(child)];
  });
  const withRole = (role) => nodes.filter((node) => !node.ignored && node.role && node.role.value === role);
  return { nodes, textBelow, withRole };
}

async function axeViolations(page) {
  await page.page.addScriptTag({ path: axePath });
  const result = await page.page.evaluate(() => window.axe.run(document));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const treeRead = { skip: engine.skipUnless('accessibilityTree') };

test('the screen is hidden, the live region speaks, axe finds nothing', treeRead, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');

  const places = [
    { where: 'the title', unspokenItems: ['No', 'Exit'] },
    { where: 'the docked menu', unspokenItems: ['Sell', 'Cruise', 'Quit'] },
  ];
  for (const { where, unspokenItems } of places) {
    const tree = await accessibilityTree(page);
    const [application] = tree.withRole('application');
    assert.equal(application.name.value, 'Quarnvol');
    assert.ok(application.properties.some((p) => p.name === 'focused' && p.value.value), `focus at ${where}`);
    const [log] = tree.withRole('log');
    assert.equal(log.name.value, 'What the crew says');
    // (the tree gives each line with its blanks run together)
    const spoken = (await page.said()).map((line) => line.replace(/ +/g, ' ').trim());
    assert.deepEqual(tree.textBelow(log), spoken, `the live region at ${where}`);
    // the live region is inside the application (so that a screen reader
    // passes the keys on), and the screen is not given to screen readers
    assert.deepEqual(tree.textBelow(application), spoken, `the application's text at ${where}`);
    assert.ok((await page.said()).includes('  Would you like to read the instructions'));
    // the items not highlighted are on the screen, and said nowhere
    const rows = (await page.rows()).map((row) => row.trim());
    for (const item of unspokenItems) {
      assert.ok(rows.includes(item), `${item} on the screen at ${where}`);
      assert.ok(!tree.nodes.some((node) => !node.ignored && node.name && node.name.value === item), `${item} said`);
    }
    assert.deepEqual(await axeViolations(page), [], `axe at ${where}`);
    await page.press('n');
    await page.press('y');
    await page.waitUntilWaiting();
  }
  assert.deepEqual(page.errors, []);
});

test('the live region keeps the last 500 utterances in order', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  for (let i = 0; i < 520; i++) await page.press(i % 2 ? 'F1' : 'Tab');
  await page.waitUntilWaiting();
  const said = await page.said();
  assert.equal((await page.entries()).length, 500);
  assert.equal(said.length, 500);
  // Tab walks Yes, No, Exit; F1 says the question between the moves
  const items = [' No', ' Exit', ' Yes'];
  for (let i = 0; i < 500; i += 2) {
    assert.equal(said[i], items[(i / 2 + 10) % 3], `utterance ${i}`);
    assert.equal(said[i + 1], '  Would you like to read the instructions');
  }
});

test('what is said for one key is one entry of the live region, its lines in order', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  await page.press('n');
  await page.waitUntilWaiting();
  const before = (await page.entries()).length;
  await page.press('y');
  await page.waitUntilWaiting();
  await page.press('F8');
  await page.waitUntilWaiting();
  const [docking, status] = (await page.entries()).slice(before);
  assert.ok(docking.length >= 5 && docking[0].startsWith(' Captain We Be Docked'), `docking: ${docking}`);
  assert.equal(docking.at(-1), ' Buy');
  assert.ok(status.length >= 5 && status[0].startsWith(' Planet '), `F8: ${status}`);
  assert.equal((await page.entries()).length, before + 2);
  // in the entry, a line break between the lines and nothing else
  const shapes = await page.page.$$eval('#speech > div > p', (entries) =>
    entries.map((entry) => Array.from(entry.children, (child) => child.tagName).join(' ')));
  assert.equal(shapes.at(-1), Array(status.length).fill('SPAN').join(' BR '));
  assert.deepEqual(page.errors, []);
});

// A page whose focus the test gives (or never gives) by hand.
async function openUnfocused(browser) {
  await browser.context.addInitScript(() => {
    window.focusGiven = false;
    document.hasFocus = () => window.focusGiven;
  });
  const page = await browser.open('seed=1&sound=off', { untilWaiting: false });
  await page.waitUntilWaiting();
  return page;
}

// the test steps in before the page's own script runs
const focusByHand = { skip: engine.skipUnless('initScript') };
const opening = [' Quarnvol', ' By', ' Brundelkay', '  Would you like to read the instructions', ' Yes'];

test('what is said before the page has the focus comes into the live region a moment after it gets it', focusByHand,
  async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await openUnfocused(browser);
  assert.deepEqual(await page.entries(), []);
  await page.page.evaluate(() => {
    window.focusGiven = true;
    window.dispatchEvent(new Event('focus'));
  });
  assert.deepEqual(await page.entries(), [], 'shown before a screen reader follows the window');
  await page.waitForSaid(' Yes', { timeoutMs: 1500 });
  assert.deepEqual(await page.said(), opening);
  await page.press('n');
  await page.waitUntilWaiting();
  assert.equal((await page.said()).at(-1), ' Yes');
  assert.ok((await page.said()).includes(' Captain is this to be the start of a new voyage'));
  assert.deepEqual(page.errors, []);
});

test('without the focus, what is said comes into the live region all the same, at once on a key', focusByHand,
  async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  let page = await openUnfocused(browser);
  await page.waitForSaid(' Yes', { timeoutMs: 4000 });
  assert.deepEqual(await page.said(), opening);

  await page.page.reload();
  await page.waitUntilWaiting();
  assert.deepEqual(await page.entries(), []);
  await page.press('n');
  await page.waitUntilWaiting();
  const said = await page.said();
  assert.deepEqual(said.slice(0, opening.length), opening, 'the held lines come first, in order');
  assert.ok(said.includes(' Captain is this to be the start of a new voyage'));
  assert.deepEqual(page.errors, []);
});
