// Measurements of the browser edition (build-web/quarnvol.html) in Debian's
// chromium, headless: the page's size, the time from opening the file to
// the title on the screen, the processor time of 10 s at a prompt, the
// time from a key to its utterance in the live region, and the time of one
// save with 0, 1,000 and 10,000 saved games in the browser's storage.
//
//   node bench/web_page.js [page]      (web/node_modules must be installed)
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// The page measured, named before the support code is loaded: it reads
// the name then.
const page = path.resolve(process.argv[2] || path.join(__dirname, '../build-web/quarnvol.html'));
process.env.QUARNVOL_PAGE = page;
const { Browser, liveRegionLines } = require('../web/tests/support/browser');
const { savedGameText } = require('../web/tests/support/saved_game');
const loads = 10;
const keys = 50;
const idleSeconds = 10;
const folderSizes = [0, 1000, 10000];
const savesTimed = 7;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Milliseconds from the start of the navigation until "Quarnvol" is on the
// screen, seen by an observer the page cannot miss.
function watchForTitle() {
  new MutationObserver((changes, observer) => {
    const screen = document.getElementById('screen');
    if (screen && screen.textContent.includes('Quarnvol')) {
      window.titleShownAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

async function timeToTitle(browser) {
  await browser.context.addInitScript(watchForTitle);
  const times = [];
  for (let i = 0; i < loads; i++) {
    const game = await browser.open('seed=1&sound=off', { untilWaiting: false });
    await game.page.waitForFunction(() => window.titleShownAt !== undefined);
    times.push(await game.page.evaluate(() => window.titleShownAt));
  }
  return times;
}

// Processor time (user + system, ms) of each kind of process of this
// browser (its profile is in every command line): renderer, gpu-process...
function processorMs(profile) {
  const tick = 1000 / 100;  // USER_HZ
  const byType = {};
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let commandLine;
    let stat;
    try {
      commandLine = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    } catch (error) {
      continue;
    }
    if (!commandLine.includes(profile)) continue;
    const type = (commandLine.match(/--type=([a-z-]+)/) || [null, 'browser'])[1];
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    byType[type] = (byType[type] || 0) + (Number(fields[11]) + Number(fields[12])) * tick;
  }
  return byType;
}

async function idleProcessor(browser, options, reducedMotion, firstKey) {
  const game = await browser.open(options, { untilWaiting: false });
  await game.page.emulateMedia({ reducedMotion });
  await sleep(1000);
  if (firstKey) await game.page.keyboard.press(firstKey);
  // the audio is suspended after a second without sound
  await sleep(2000);
  const cdp = await game.page.context().newCDPSession(game.page);
  await cdp.send('Performance.enable');
  const mainThread = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value * 1000;
  const before = { tasks: await mainThread(), processes: processorMs(browser.profile) };
  await sleep(idleSeconds * 1000);
  const after = { tasks: await mainThread(), processes: processorMs(browser.profile) };
  const processes = {};
  for (const type of Object.keys(after.processes)) {
    processes[type] = Math.round(after.processes[type] - (before.processes[type] || 0));
  }
  await cdp.detach();
  return { mainThreadMs: Math.round(after.tasks - before.tasks), processes };
}

// Milliseconds from the keydown to the utterance in the live region. With
// the tune playing the game waits for a key and for its timer together (it
// never waits for a key alone), so each key goes at a moment of its own,
// once the answer to the one before is in.
async function keyToLiveRegion(browser, options, firstKey) {
  const game = await browser.open(options, { untilWaiting: false });
  await game.page.waitForFunction((lines) => document.querySelectorAll(lines).length >= 5, liveRegionLines);
  if (firstKey) await game.page.keyboard.press(firstKey);
  await sleep(500);
  await game.page.evaluate(() => {
    window.latencies = [];
    let pressedAt = null;
    window.addEventListener('keydown', () => { pressedAt = performance.now(); }, true);
    // the first utterance after each key
    new MutationObserver(() => {
      if (pressedAt !== null) window.latencies.push(performance.now() - pressedAt);
      pressedAt = null;
    }).observe(document.getElementById('speech'), { childList: true, subtree: true });
  });
  for (let i = 0; i < keys; i++) {
    await game.page.waitForFunction(() => document.getElementById('game').dataset.state !== 'busy');
    await sleep(Math.random() * 300);
    await game.page.keyboard.press('Tab');
    await game.page.waitForFunction((n) => window.latencies.length > n, i);
  }
  return game.page.evaluate(() => window.latencies);
}

// Puts `count` saved games into the game folder in the browser's storage,
// as the page stores them: one record a file, under its path.
function fillGameFolder([count, contents]) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open('/quarnvol');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const transaction = opening.result.transaction('FILE_DATA', 'readwrite');
      const files = transaction.objectStore('FILE_DATA');
      const bytes = new TextEncoder().encode(contents);
      for (let i = 0; i < count; i++) {
        files.put({ timestamp: new Date(), mode: 0o100644, contents: bytes }, `/quarnvol/v${String(i).padStart(5, '0')}.zpk`);
      }
      transaction.oncomplete = () => {
        opening.result.close();
        resolve();
      };
      transaction.onerror = () => reject(transaction.error);
    };
  });
}

// Milliseconds from the Yes that confirms the file name to the game's
// "Saving file NAME done", for each of `savesTimed` voyages saved one after
// the other, with `count` saved games in the folder before the first.
async function saveTimes(count) {
  const browser = await new Browser().start();
  try {
    const game = await browser.open('seed=3&sound=off');
    await game.page.evaluate(fillGameFolder, [count, savedGameText()]);
    await game.page.reload();
    await game.waitUntilWaiting(300000);
    await game.page.evaluate(() => {
      window.saveTimes = [];
      let confirmedAt = null;
      window.addEventListener('keydown', () => { confirmedAt = performance.now(); }, true);
      new MutationObserver((changes) => {
        const said = changes.flatMap((change) => Array.from(change.addedNodes, (node) => node.textContent));
        if (said.some((line) => /^ Saving file.* done$/.test(line))) window.saveTimes.push(performance.now() - confirmedAt);
      }).observe(document.getElementById('speech'), { childList: true, subtree: true });
    });
    for (let i = 0; i < savesTimed; i++) {
      for (const key of ['n', 'y', 'q', 'y', 'y']) await game.press(key);
      await game.type(`b${i}`);
      await game.press('Enter');
      await game.press('y');
      await game.page.waitForFunction((n) => window.saveTimes.length > n, i);
      await game.press('x');
    }
    return await game.page.evaluate(() => window.saveTimes);
  } finally {
    await browser.close();
  }
}

(async () => {
  for (const count of folderSizes) {
    const times = await saveTimes(count);
    console.log(`one save with ${count} saved games in the folder: first ${times[0].toFixed(1)} ms, ` +
      `median ${median(times).toFixed(1)} ms, worst ${Math.max(...times).toFixed(1)} ms over ${times.length} saves`);
  }
  const browser = await new Browser().start();
  try {
    console.log(`page size: ${fs.statSync(page).size} bytes`);
    const titles = await timeToTitle(browser);
    console.log(`opening the file to the title on screen: median ${median(titles).toFixed(0)} ms, ` +
      `worst ${Math.max(...titles).toFixed(0)} ms over ${loads} loads`);
    for (const [what, options, motion, firstKey] of [
      ['at a prompt, music off', 'seed=1&sound=off', 'no-preference'],
      ['at a prompt, music off, no blinking (reduced motion)', 'seed=1&sound=off', 'reduce'],
      // P, the first key, lets the page play and stops the tune
      ['at a prompt, the tune stopped by P after Web Audio started', 'seed=1', 'reduce', 'p'],
      ['at the title, the tune playing in silence (no key yet)', 'seed=1', 'no-preference'],
      // F9 is no key of the game: it only lets the page play
      ['at the title, the tune playing through Web Audio', 'seed=1', 'no-preference', 'F9'],
    ]) {
      const idle = await idleProcessor(browser, options, motion, firstKey);
      const processes = Object.entries(idle.processes).map(([type, ms]) => `${type} ${ms} ms`).join(', ');
      console.log(`processor time in ${idleSeconds} s ${what}: page main thread ${idle.mainThreadMs} ms; ` +
        `processes: ${processes}`);
    }
    for (const [what, options, firstKey] of [
      ['music off', 'seed=1&sound=off'],
      ['the title tune playing through Web Audio', 'seed=1', 'F9'],
    ]) {
      const latencies = await keyToLiveRegion(browser, options, firstKey);
      console.log(`key to the live region updated, ${what}: median ${median(latencies).toFixed(1)} ms, ` +
        `worst ${Math.max(...latencies).toFixed(1)} ms over ${latencies.length} keys`);
    }
  } finally {
    await browser.close();
  }
})();
