// WebKitGTK: MiniBrowser driven by WebKitWebDriver on Xvfb. Its pages are
// given the part of playwright's page that the tests use, so that a test
// reads the same in every engine. WebDriver tells of no page error and no
// navigation: each script the tests run also reads what an error listener,
// set up by the first such script on each new document, caught since (an
// error before that first script goes unseen), and whether the document is
// a new one.
'use strict';

const fs = require('node:fs');
const { EventEmitter } = require('node:events');
const { WebDriverSession } = require('./webdriver');
const { keyChord } = require('./key_chord');
const { uploadFile, refusal } = require('./upload_file');
const { nextDownload } = require('./downloads');
const { pollInPage } = require('./poll_in_page');

const driverPath = process.env.QUARNVOL_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
// Debian keeps MiniBrowser in the library folder of the machine's architecture.
const miniBrowser = process.env.QUARNVOL_MINIBROWSER || fs.readdirSync('/usr/lib')
  .map((folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`).find((file) => fs.existsSync(file));
const defaultTimeoutMs = 30000;
const screen = { width: 2560, height: 1600 };

const lacks = {
  anyUploadName: refusal,
  accessibilityTree: 'WebKit gives no accessibility tree over WebDriver',
  initScript: 'WebKit\'s WebDriver runs no script before the page\'s own',
  fractionalCells: 'WebKitGTK rounds a cell\'s width to whole pixels: the screen can stand out of a narrow window '
    + 'or lose its shape',
  restart: 'MiniBrowser under WebDriver keeps the page\'s storage only for its session',
  smallWindow: 'a MiniBrowser window cannot be made as small as a page zoomed to 400 % sees it',
};

// WebDriver's code points of the keys that are no character.
const keyCodes = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012',
  ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017', Meta: '\uE03D',
  Space: ' ',
};
for (let n = 1; n <= 12; n++) keyCodes[`F${n}`] = String.fromCharCode(0xe030 + n);

function keyCode(name) {
  if (keyCodes[name]) return keyCodes[name];
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver code for the key ${name}`);
}

// Runs in the page: the script given as source with its argument, its
// result with the errors caught since the last such run.
function inPage(source, arg, done) {
  const fresh = !window.quarnvolWatch;
  if (fresh) {
    window.quarnvolWatch = [];
    window.addEventListener('error', (event) => window.quarnvolWatch.push(String(event.message)));
    window.addEventListener('unhandledrejection', (event) =>
      window.quarnvolWatch.push(String((event.reason && event.reason.message) || event.reason)));
  }
  const report = (outcome) => done({ fresh, errors: window.quarnvolWatch.splice(0), ...outcome });
  try {
    const script = new Function(`return (${source});`)();
    Promise.resolve(typeof script === 'function' ? script(arg) : script)
      .then((value) => report({ value }), (error) => report({ thrown: String((error && error.message) || error) }));
  } catch (error) {
    report({ thrown: String(error.message) });
  }
}

class WebKitPage extends EventEmitter {
  constructor(context, handle) {
    super();
    this.owner = context;
    this.handle = handle;
    this.loading = true;
    this.keyboard = { press: (key) => this.pressKey(key) };
  }

  context() {
    return this.owner;
  }

  command(method, where, body) {
    return this.owner.command(this.handle, method, where, body);
  }

  async goto(url) {
    this.loading = true;
    await this.command('POST', '/url', { url });
  }

  async reload() {
    this.loading = true;
    await this.command('POST', '/refresh', {});
  }

  async evaluate(script, arg) {
    const source = typeof script === 'function' ? script.toString() : script;
    const result = await this.command('POST', '/execute/async', {
      script: `(${inPage.toString()})(arguments[0], arguments[1], arguments[2]);`,
      args: [source, arg === undefined ? null : arg],
    });
    if (result.fresh && !this.loading) this.emit('framenavigated', null);
    this.loading = false;
    for (const message of result.errors) this.emit('pageerror', new Error(message));
    if ('thrown' in result) throw new Error(result.thrown);
    return result.value === null ? undefined : result.value;
  }

  waitForFunction(script, arg, { timeout = defaultTimeoutMs } = {}) {
    return this.evaluate(`(([source, given, timeoutMs]) => (${pollInPage.toString()})(source, given, timeoutMs))`,
      [script.toString(), arg, timeout]);
  }

  async pressKey(name) {
    const { modifiers, key } = keyChord(name);
    const codes = [...modifiers, key].map(keyCode);
    const actions = [...codes.map((value) => ({ type: 'keyDown', value })),
      ...codes.reverse().map((value) => ({ type: 'keyUp', value }))];
    await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  $eval(selector, script, arg) {
    return this.evaluate(`(([selector, arg]) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error('no element matches ' + selector);
      return (${script.toString()})(element, arg);
    })`, [selector, arg]);
  }

  $$eval(selector, script, arg) {
    return this.evaluate(`(([selector, arg]) =>
      (${script.toString()})(Array.from(document.querySelectorAll(selector)), arg))`, [selector, arg]);
  }

  textContent(selector) {
    return this.$eval(selector, (element) => element.textContent);
  }

  inputValue(selector) {
    return this.$eval(selector, (element) => element.value);
  }

  focus(selector) {
    return this.$eval(selector, (element) => element.focus());
  }

  async element(selector) {
    const found = await this.command('POST', '/element', { using: 'css selector', value: selector });
    return Object.values(found)[0];
  }

  async click(selector) {
    await this.command('POST', `/element/${await this.element(selector)}/click`, {});
  }

  async setInputFiles(selector, { name, buffer }) {
    const file = uploadFile(this.owner.uploads, name, buffer);
    await this.command('POST', `/element/${await this.element(selector)}/value`, { text: file });
  }

  // The window is sized so that the page inside it has the size asked for.
  async setViewportSize({ width, height }) {
    const inner = async () => this.evaluate(() => ({ width: window.innerWidth, height: window.innerHeight }));
    for (let attempt = 0; attempt < 3; attempt++) {
      const now = await inner();
      if (now.width === width && now.height === height) return;
      const rect = await this.command('GET', '/window/rect');
      await this.command('POST', '/window/rect',
        { width: rect.width + width - now.width, height: rect.height + height - now.height });
    }
    throw new Error(`the page cannot be given ${width} x ${height}`);
  }

  async addScriptTag({ path: file }) {
    await this.evaluate((source) => {
      const script = document.createElement('script');
      script.textContent = source;
      document.head.appendChild(script);
    }, fs.readFileSync(file, 'utf8'));
  }

  waitForEvent(event, { timeout = defaultTimeoutMs } = {}) {
    if (event !== 'download') throw new Error(`the WebKit pages give no "${event}" event`);
    return nextDownload(this.owner.downloads, timeout);
  }
}

class WebKitContext {
  constructor(session, handle, profile) {
    this.session = session;
    this.downloads = profile;
    this.uploads = `${profile}/.uploads`;
    this.current = handle;
    this.open = [new WebKitPage(this, handle)];
  }

  // A command to the page in the window HANDLE, that window made the one
  // commands go to.
  async command(handle, method, where, body) {
    if (this.current !== handle) {
      await this.session.command('POST', '/window', { handle });
      this.current = handle;
    }
    return this.session.command(method, where, body);
  }

  pages() {
    return this.open;
  }

  async newPage() {
    const { handle } = await this.session.command('POST', '/window/new', { type: 'window' });
    const page = new WebKitPage(this, handle);
    this.open.push(page);
    return page;
  }

  addInitScript() {
    throw new Error(lacks.initScript);
  }

  close() {
    return this.session.end();
  }
}

// The profile folder is MiniBrowser's home, where its downloads go (its
// storage under WebDriver lasts only for the session).
async function launch(profile, viewport) {
  const home = { HOME: profile, XDG_CONFIG_HOME: `${profile}/.config`, XDG_CACHE_HOME: `${profile}/.cache`,
    XDG_DATA_HOME: `${profile}/.local/share` };
  const session = await WebDriverSession.start(driverPath, {
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
  }, screen, home);
  try {
    // the scripts keep their own time
    await session.command('POST', '/timeouts', { script: null });
    const context = new WebKitContext(session, await session.command('GET', '/window'), profile);
    await context.pages()[0].setViewportSize(viewport);
    return context;
  } catch (error) {
    await session.end();
    throw error;
  }
}

module.exports = { name: 'webkit', launch, lacks };
