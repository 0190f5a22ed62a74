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
