// Firefox ESR, headless, through puppeteer-core over WebDriver BiDi. Its
// pages are given the part of playwright's page that the tests use, so that
// a test reads the same in every engine.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { keyChord } = require('./key_chord');
const { uploadFile, refusal } = require('./upload_file');
const { nextDownload } = require('./downloads');
const { pollInPage } = require('./poll_in_page');

const firefoxPath = process.env.QUARNVOL_FIREFOX || '/usr/bin/firefox-esr';
const defaultTimeoutMs = 30000;

const lacks = {
  anyUploadName: refusal,
  accessibilityTree: 'Firefox gives no accessibility tree over WebDriver BiDi',
  audioOutput: 'headless Firefox runs no audio clock without a sound device: its AudioContext stays suspended',
  focusEvents: 'headless Firefox fires no focus events: its window is never the active one',
};

class FirefoxPage {
  constructor(context, page) {
    this.owner = context;
    this.page = page;
    this.keyboard = { press: (key) => this.pressKey(key) };
  }

  context() {
    return this.owner;
  }

  goto(url) {
    return this.page.goto(url);
  }

  reload() {
    return this.page.reload();
  }

  evaluate(script, arg) {
    return this.page.evaluate(script, arg);
  }

  waitForFunction(script, arg, { timeout = defaultTimeoutMs } = {}) {
    return this.page.evaluate(pollInPage, script.toString(), arg, timeout);
  }

  async pressKey(name) {
    const { modifiers, key } = keyChord(name);
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    // puppeteer names the space bar by the character it types
    await this.page.keyboard.press(key === 'Space' ? ' ' : key);
    for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
  }

  $eval(selector, script, arg) {
    return this.page.$eval(selector, script, arg);
  }

  $$eval(selector, script, arg) {
    return this.page.$$eval(selector, script, arg);
  }

  textContent(selector) {
    return this.page.$eval(selector, (element) => element.textContent);
  }

  inputValue(selector) {
    return this.page.$eval(selector, (element) => element.value);
  }

  focus(selector) {
    return this.page.focus(selector);
  }

  click(selector) {
    return this.page.click(selector);
  }

  async setInputFiles(selector, { name, buffer }) {
    const input = await this.page.$(selector);
    await input.uploadFile(uploadFile(this.owner.uploads, name, buffer));
  }

  setViewportSize({ width, height }) {
    return this.page.setViewport({ width, height });
  }

  addScriptTag(options) {
    return this.page.addScriptTag(options);
  }

  on(event, listener) {
    if (event === 'pageerror') {
      this.page.on('pageerror', (error) => listener(error instanceof Error ? error : new Error(String(error))));
    } else if (event === 'framenavigated') {
      this.page.on('framenavigated', (frame) => frame === this.page.mainFrame() && listener(frame));
    } else {
      throw new Error(`the Firefox pages give no "${event}" event`);
    }
    return this;
  }

  waitForEvent(event, { timeout = defaultTimeoutMs } = {}) {
    if (event !== 'download') throw new Error(`the Firefox pages give no "${event}" event`);
    return nextDownload(this.owner.downloads, timeout);
  }
}

class FirefoxContext {
  constructor(browser, profile) {
    this.browser = browser;
    this.downloads = path.join(profile, 'downloads');
    this.uploads = path.join(profile, '.uploads');
    this.initScripts = [];
    this.open = [];
  }

  async adopt(page) {
    for (const script of this.initScripts) await page.evaluateOnNewDocument(script);
    const adopted = new FirefoxPage(this, page);
    this.open.push(adopted);
    return adopted;
  }

  pages() {
    return this.open;
  }

  async newPage() {
    return this.adopt(await this.browser.newPage());
  }

  async addInitScript(script) {
    this.initScripts.push(script);
    for (const { page } of this.open) await page.evaluateOnNewDocument(script);
  }

  close() {
    return this.browser.close();
  }
}

// Downloads go, unasked, into a folder of the profile's.
async function launch(profile, viewport) {
  const downloads = path.join(profile, 'downloads');
  fs.mkdirSync(downloads, { recursive: true });
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: firefoxPath, headless: true, userDataDir: profile, defaultViewport: viewport,
    extraPrefsFirefox: {
      'browser.download.dir': downloads, 'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false, 'browser.download.start_downloads_in_tmp_dir': false,
    },
  });
  const context = new FirefoxContext(browser, profile);
  for (const page of await browser.pages()) await context.adopt(page);
  return context;
}

module.exports = { name: 'firefox', launch, lacks };
