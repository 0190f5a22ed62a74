// ?speech=voice: the browser's own voice says what the live region says,
// and a key cuts it short; without the option the page never speaks itself.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser, engine } = require('./support/browser');

function recordVoice() {
  window.voiceHeard = [];
  window.speechSynthesis.speak = (utterance) => window.voiceHeard.push(utterance.text);
  window.speechSynthesis.cancel = () => window.voiceHeard.push('(silenced)');
}

// the voice is recorded by a script that runs before the page's own
const recording = { skip: engine.skipUnless('initScript') };

async function openWithVoiceRecorded(browser, options) {
  await browser.context.addInitScript(recordVoice);
  return browser.open(options);
}

test('the voice speaks every utterance and stops at a key', recording, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await openWithVoiceRecorded(browser, 'seed=1&sound=off&speech=voice');
  const heard = () => page.page.evaluate(() => window.voiceHeard);
  assert.deepEqual(await heard(), await page.said());
  await page.press('Tab');
  await page.waitUntilWaiting();
  const said = await page.said();
  assert.deepEqual(await heard(), [...said.slice(0, -1), '(silenced)', said.at(-1)]);
  assert.equal(said.at(-1), ' No');
});

test('without ?speech=voice the page leaves speaking to the screen reader', recording, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await openWithVoiceRecorded(browser, 'seed=1&sound=off');
  await page.press('Tab');
  await page.waitUntilWaiting();
  assert.deepEqual(await page.page.evaluate(() => window.voiceHeard), []);
  assert.equal(await page.page.textContent('#notice'), '');
});

// What is typed into a name is said back by the voice alone: the live
// region, which a screen reader reads and echoes keys for itself, hears
// none of it. F9 is the game's, heard in both.
test('the voice echoes a typed name and Backspace, the live region does not', recording, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await openWithVoiceRecorded(browser, 'seed=1&sound=off&speech=voice');
  const heard = () => page.page.evaluate(() => window.voiceHeard.filter((text) => text !== '(silenced)'));
  for (const key of ['n', 'y', 'F9']) await page.press(key);
  await page.waitForSaid(' Letters that choose at once: B Buy, S Sell, C Cruise, Q Quit');
  for (const key of ['q', 'y', 'y']) await page.press(key);
  await page.waitForSaid(' Enter Game File Name ');
  await page.waitUntilWaiting();
  const saidBefore = await page.said();
  const heardBefore = (await heard()).length;
  for (const key of ['v', 'o', 'Space', '2', 'Backspace', 'Backspace', '.', 'ArrowUp']) await page.press(key);
  await page.waitUntilWaiting();
  assert.deepEqual((await heard()).slice(heardBefore),
    ['v', 'o', 'space', '2', '2', 'space', 'dot', 'that key types nothing here']);
  assert.deepEqual(await page.said(), saidBefore);
  assert.equal((await page.rows())[11], ' Enter Game File Name vo.');
  await page.press('Enter');
  await page.waitForSaid(' Captain is vo.zpk O K for the file name');
  for (const echoed of ['v', 'o', 'space', '2', 'dot']) assert.ok(!(await page.said()).includes(echoed), echoed);
  assert.deepEqual(page.errors, []);
});
