// The browser edition in one of three engines, driven key by key: a key is
// pressed only when the game waits for one. QUARNVOL_ENGINE names the engine:
// chromium (the default), firefox or webkit. In each, the pages answer to the
// part of playwright's page the tests use (evaluate, waitForFunction,
// keyboard.press, $eval, $$eval, textContent, inputValue, focus, click,
// setInputFiles, reload, setViewportSize, addScriptTag, waitForEvent('download')
// and the pageerror and framenavigated events), the context to pages, newPage
// and addInitScript.
// What an engine cannot do is in engine.lacks, with the reason, for a test to
// skip: engine.skipUnless(...) gives the reason to skip by, or false. The
// abilities some engine lacks: accessibilityTree, anyUploadName, audioOutput,
// focusEvents, fractionalCells, initScript, restart and smallWindow.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const engines = { chromium: './chromium', firefox: './firefox', webkit: './webkit' };
const engineName = process.env.QUARNVOL_ENGINE || 'chromium';
if (!engines[engineName]) {
  throw new Error(`QUARNVOL_ENGINE is ${engineName}, not one of ${Object.keys(engines).join(', ')}`);
}
const launcher = require(engines[engineName]);

const engine = {
  name: engineName,
  lacks: launcher.lacks,
  // the reason this engine cannot run what needs these abilities, or false
  skipUnless: (...abilities) => {
    const missing = abilities.filter((ability) => launcher.lacks[ability]);
    return missing.length > 0 && `${engineName}: ${missing.map((ability) => launcher.lacks[ability]).join('; ')}`;
  },
};

const pagePath = process.env.QUARNVOL_PAGE || path.join(__dirname, '../../../build-web/quarnvol.html');
// The live region's entries (what was said for one key) and the lines in them.
const liveRegionEntries = '#speech > div > p';
const liveRegionLines = `${liveRegionEntries} > span`;
const viewport = { width: 1280, height: 800 };

function pageUrl(options = '') {
  return `file://${path.resolve(pagePath)}${options ? '?' + options : ''}`;
}

// A browser with a profile of its own, kept until close() so that it can be
// started again on the same storage (a browser restart).
class Browser {
  constructor() {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), `quarnvol-${engineName}-`));
  }

  async start() {
    this.context = await launcher.launch(this.profile, viewport);
    return this;
  }

  // The page with its options; by default once the game waits for a key
  // (with the music playing it never does: it plays on).
  async open(options = '', { untilWaiting = true } = {}) {
    const page = this.context.pages()[0] || (await this.context.newPage());
    const game = new GamePage(page);
    await game.open(options, untilWaiting);
    return game;
  }

  async stop() {
    if (this.context) await this.context.close();
    this.context = null;
  }

  async close() {
    await this.stop();
    // (a browser's last processes may still be writing there a moment)
    fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  // Until the game waits for a key with its opening lines in the live region
  // (a page without the focus shows them a while after it has said them).
  async open(options, untilWaiting) {
    await this.page.goto(pageUrl(options));
    if (!untilWaiting) return;
    await this.waitUntilWaiting();
    await this.page.waitForFunction((lines) => document.querySelector(lines) !== null, liveRegionLines,
      { timeout: 10000 });
  }

  async waitUntilWaiting(timeoutMs = 10000) {
    await this.page.waitForFunction(() => document.getElementById('game').dataset.state === 'waiting', null,
      { timeout: timeoutMs });
  }

  async press(key) {
    await this.waitUntilWaiting();
    await this.page.keyboard.press(key);
  }

  async type(text) {
    for (const character of text) await this.press(character);
  }

  // The 25 rows as the page shows them, trailing blanks dropped.
  async rows() {
    return this.page.$$eval('#screen > div', (rows) => rows.map((row) => row.textContent.trimEnd()));
  }

  // Each row's cells as their renditions (the digit of the span's class), a
  // blank as ".", trailing blanks dropped.
  async renditions() {
    return this.page.$$eval('#screen > div', (rows) => rows.map((row) => Array.from(row.children)
      .map((span) => Array.from(span.textContent, (c) => (c === ' ' ? '.' : span.className.match(/\br(\d)/)[1])).join(''))
      .join('').replace(/\.+$/, '')));
  }

  // Where the page's cursor stands, rows and columns from 1.
  async cursor() {
    return this.page.$eval('#cursor', (cursor) => ({
      row: Number(cursor.style.getPropertyValue('--row')), column: Number(cursor.style.getPropertyValue('--column')),
    }));
  }

  // The utterances in the live region, in order.
  async said() {
    return (await this.entries()).flat();
  }

  // The live region's entries, in order: each the utterances it holds.
  async entries() {
    return this.page.$$eval(liveRegionEntries, (entries) => entries.map((entry) =>
      Array.from(entry.children).filter((child) => child.tagName === 'SPAN').map((line) => line.textContent)));
  }

  // Waits until `text` is said, among the utterances from number `after` on.
  async waitForSaid(text, { after = 0, timeoutMs = 10000 } = {}) {
    await this.page.waitForFunction(([wanted, from, lines]) =>
      Array.from(document.querySelectorAll(lines)).slice(from).some((line) => line.textContent === wanted),
    [text, after, liveRegionLines], { timeout: timeoutMs });
  }

  async load(name, contents) {
    await this.page.setInputFiles('#upload', { name, mimeType: 'application/octet-stream', buffer: Buffer.from(contents) });
    await this.page.waitForFunction(() => document.getElementById('saves-answer').textContent !== '');
    const answer = await this.page.textContent('#saves-answer');
    await this.page.focus('#game');
    return answer;
  }
}

module.exports = { Browser, engine, liveRegionLines };
