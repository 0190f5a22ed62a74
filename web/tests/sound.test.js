// The sound through Web Audio, read from the audio the page schedules and
// laid out on the audio's own timeline: the title tune starts with G, B flat
// and B of octave 2 (392, 466, 494 Hz), staccato eighths at tempo 200
// (0.1125 s of tone every 0.15 s); the tones of the warp sweep run into one
// another at full level, without a fade between them; with ?sound=off
// nothing sounds until P asks for the music.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser, engine, liveRegionLines } = require('./support/browser');
const { savedGameText } = require('./support/saved_game');

// Every buffer the page starts, with when it is to start and to stop.
function recordScheduledAudio() {
  window.scheduledAudio = [];
  const { start, stop } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (when = 0, ...rest) {
    this.recorded = { when, stop: Infinity, rate: this.buffer.sampleRate, samples: Array.from(this.buffer.getChannelData(0)) };
    window.scheduledAudio.push(this.recorded);
    return start.call(this, when, ...rest);
  };
  AudioBufferSourceNode.prototype.stop = function (when = 0, ...rest) {
    if (this.recorded) this.recorded.stop = Math.max(when, this.context.currentTime);
    return stop.call(this, when, ...rest);
  };
}

// What the buffers sound like together: one line of samples from the first
// buffer's start, each buffer where it is scheduled, cut where it is stopped
// (a buffer stopped before it starts never sounds).
function timeline(buffers) {
  const rate = buffers[0].rate;
  const frame = (seconds) => Math.round(seconds * rate);
  const first = Math.min(...buffers.map((b) => frame(b.when)));
  const last = Math.max(...buffers.map((b) => frame(b.when) + b.samples.length));
  const samples = new Float64Array(last - first);
  for (const b of buffers) {
    const heard = Math.min(b.samples.length, Math.max(0, frame(b.stop) - frame(b.when)));
    for (let i = 0; i < heard; i++) samples[frame(b.when) - first + i] += b.samples[i];
  }
  return { rate, samples };
}

// The stretches of sound between silences, [from, to) in samples.
function soundRuns(samples) {
  const runs = [];
  for (let i = 0; i < samples.length;) {
    if (samples[i] === 0) { i++; continue; }
    const from = i;
    while (i < samples.length && samples[i] !== 0) i++;
    runs.push({ from, to: i });
  }
  return runs;
}

// The frequency of a square wave from its first and last rising edges.
function frequencyOf(samples) {
  const edges = [];
  for (let i = 1; i < samples.length; i++) if (samples[i - 1] <= 0 && samples[i] > 0) edges.push(i);
  return { edges: edges.length, hertz: edges.length > 1 ? (edges.length - 1) / (edges.at(-1) - edges[0]) : NaN };
}

const fullLevel = 8192 / 32768;
const fadeSamples = 24;
const scheduled = (page) => page.page.evaluate(() => window.scheduledAudio.length);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// the audio is read by a script that runs before the page's own, and
// scheduled only while the audio's clock runs
const recording = { skip: engine.skipUnless('initScript', 'audioOutput') };

async function openRecorded(browser, options, how) {
  await browser.context.addInitScript(recordScheduledAudio);
  return browser.open(options, how);
}

test('the title tune begins with 392, 466 and 494 Hz in its own time', recording, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  // the tune plays (in silence: no key yet) while the title asks its question
  const game = await openRecorded(browser, 'seed=1', { untilWaiting: false });
  const page = game.page;
  await page.waitForFunction((lines) => document.querySelectorAll(lines).length >= 5, liveRegionLines);
  await sleep(500);
  assert.equal(await scheduled(game), 0, 'sound before the first key');
  // P, the first key, lets the page play and stops the music; P again
  // starts the tune from its first phrase
  await page.keyboard.press('p');
  await game.waitUntilWaiting();
  const before = await scheduled(game);
  await page.keyboard.press('p');
  await page.waitForFunction((n) => window.scheduledAudio.length >= n + 10, before);
  const { rate, samples } = timeline((await page.evaluate(() => window.scheduledAudio)).slice(before));
  const notes = soundRuns(samples).slice(0, 4);

  const expected = [392, 466, 494, 523];
  notes.forEach((note, i) => {
    const { hertz } = frequencyOf(samples.subarray(note.from, note.to));
    assert.ok(Math.abs(hertz * rate - expected[i]) < expected[i] * 0.005,
      `note ${i + 1} at ${hertz * rate} Hz, not ${expected[i]}`);
    // the tone, then its fade to the silence of the staccato
    assert.equal(note.to - note.from, 0.1125 * rate + fadeSamples, `note ${i + 1} lasts ${note.to - note.from} samples`);
    if (i > 0) assert.equal(note.from - notes[i - 1].from, 0.15 * rate, `note ${i + 1} after the one before`);
  });
});

test('the tones of the warp sweep join at full level, with no fade between them', recording, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const game = await openRecorded(browser, 'seed=10', { untilWaiting: false });
  await game.page.waitForFunction((lines) => document.querySelectorAll(lines).length >= 5, liveRegionLines);
  // P lets the page play and stops the tune, so that what is scheduled
  // after it is the sweep's; the trip starts from a saved game
  await game.page.keyboard.press('p');
  const save = savedGameText({ cash: 5000, currentPlanet: 3 }, [], 20);
  assert.match(await game.load('trip.zpk', save), /trip\.zpk is in the game folder/);
  for (const key of ['n', 'n', 'y', 'c', 'ArrowDown', 'Enter']) await game.press(key);
  const before = await scheduled(game);
  // the warp question may hum: the game then waits for the key with a timer
  await game.page.waitForFunction(() => document.getElementById('game').dataset.state !== 'busy');
  await game.page.keyboard.press('y');
  // the sweep is some 0.75 s of tones of 5.5 and 2.7 ms
  await game.page.waitForFunction((n) => window.scheduledAudio.length > n + 150, before, { timeout: 10000 });
  await sleep(1500);
  const { rate, samples } = timeline((await game.page.evaluate(() => window.scheduledAudio)).slice(before));

  const runs = soundRuns(samples);
  for (const run of runs) {
    for (let i = run.from + fadeSamples; i < run.to - fadeSamples; i++) {
      assert.equal(Math.abs(samples[i]), fullLevel, `sample ${i - run.from} of a run of ${run.to - run.from}`);
    }
  }
  const longest = Math.max(...runs.map((run) => run.to - run.from));
  assert.ok(longest > 0.5 * rate, `the longest run of sound lasts ${longest / rate} s`);
  // it climbs through the sweep's pitches (88 Hz, then 38 to 2738 Hz): far
  // more cycles than a steady tone of its first pitch would have
  const run = runs.find((r) => r.to - r.from === longest);
  const { edges } = frequencyOf(samples.subarray(run.from, run.to));
  assert.ok(edges > (10 * 88 * longest) / rate, `${edges} cycles in ${longest / rate} s`);
  assert.deepEqual(game.errors, []);
});

test('with ?sound=off nothing sounds until P asks for the music', recording, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await openRecorded(browser, 'seed=1&sound=off');
  // F9 is no key of the game: it only lets the page play
  await page.press('F9');
  await sleep(1500);
  assert.equal(await scheduled(page), 0);
  await page.press('p');
  await page.page.waitForFunction(() => window.scheduledAudio.length >= 3, null, { timeout: 5000 });
  const first = await page.page.evaluate(() => window.scheduledAudio[0]);
  assert.ok(Math.abs(frequencyOf(first.samples).hertz * first.rate - 392) < 2);
});

test('the tune ends with the voyage', recording, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const game = await openRecorded(browser, 'seed=1', { untilWaiting: false });
  await game.page.waitForFunction((lines) => document.querySelectorAll(lines).length >= 5, liveRegionLines);
  // F9 is no key of the game: it only lets the page play, and the tune goes on
  await game.page.keyboard.press('F9');
  await game.page.waitForFunction(() => window.scheduledAudio.length >= 3, null, { timeout: 5000 });
  // Exit at the first question ends the voyage
  await game.page.keyboard.press('e');
  await game.waitForSaid(' The voyage is over. Press any key for a new voyage.');
  const atTheEnd = await scheduled(game);
  await sleep(1500);
  assert.equal(await scheduled(game), atTheEnd, 'the tune went on after the voyage');
  assert.deepEqual(game.errors, []);
});

// The audio context's suspend and resume, as the page calls them.
function recordSuspendAndResume() {
  window.audioCalls = [];
  const { suspend, resume } = AudioContext.prototype;
  AudioContext.prototype.suspend = function (...rest) {
    window.audioContext = this;
    window.audioCalls.push('suspend');
    return suspend.call(this, ...rest);
  };
  AudioContext.prototype.resume = function (...rest) {
    window.audioContext = this;
    window.audioCalls.push('resume');
    return resume.call(this, ...rest);
  };
}

test('a quiet page suspends its audio, and the tune resumes it from its first note',
  { skip: engine.skipUnless('initScript', 'audioOutput') }, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  await browser.context.addInitScript(recordSuspendAndResume);
  const game = await openRecorded(browser, 'seed=1', { untilWaiting: false });
  const page = game.page;
  await page.waitForFunction((lines) => document.querySelectorAll(lines).length >= 5, liveRegionLines);
  // P, the first key, lets the page play and stops the music
  await page.keyboard.press('p');
  await game.waitUntilWaiting();
  await page.waitForFunction(() => window.audioCalls.includes('suspend') && window.audioContext.state === 'suspended',
    null, { timeout: 4000 });
  const before = await scheduled(game);
  await page.keyboard.press('p');
  await page.waitForFunction(() => window.audioContext.state === 'running', null, { timeout: 2000 });
  await page.waitForFunction((n) => window.scheduledAudio.length >= n + 3, before, { timeout: 5000 });
  const first = (await page.evaluate(() => window.scheduledAudio))[before];
  assert.ok(Math.abs(frequencyOf(first.samples).hertz * first.rate - 392) < 2);
  assert.deepEqual(game.errors, []);
});

// Web Audio is taken away by a script that runs before the page's own
const withoutAudio = { skip: engine.skipUnless('initScript') };

test('a browser without Web Audio is told so, and the game plays on in silence', withoutAudio, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  await browser.context.addInitScript(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  const page = await browser.open('seed=1', { untilWaiting: false });
  await page.page.waitForFunction((lines) => document.querySelectorAll(lines).length >= 5, liveRegionLines);
  assert.equal(await page.page.textContent('#notice'), 'This browser has no Web Audio: the game plays without sound.');
  await page.page.keyboard.press('n');
  await page.waitForSaid(' Captain is this to be the start of a new voyage');
  assert.deepEqual(page.errors, []);
});
