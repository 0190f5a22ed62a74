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
    assert.deepEqual(tree.textBelow(application), [], `the screen is not given to screen readers at ${where}`);
    const [log] = tree.withRole('log');
    // (the tree gives each line with its blanks run together)
    const spoken = (await page.said()).map((line) => line.replace(/ +/g, ' ').trim());
    assert.deepEqual(tree.textBelow(log), spoken, `the live region at ${where}`);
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
  assert.equal(said.length, 500);
  // Tab walks Yes, No, Exit; F1 says the question between the moves
  const items = [' No', ' Exit', ' Yes'];
  for (let i = 0; i < 500; i += 2) {
    assert.equal(said[i], items[(i / 2 + 10) % 3], `utterance ${i}`);
    assert.equal(said[i + 1], '  Would you like to read the instructions');
  }
});
