// A WebDriver client over HTTP for WebKitWebDriver, with the X server it
// shows MiniBrowser on: Xvfb on a display of its own (it names a free one on
// the descriptor it is given), both ended with the session.
'use strict';

const { spawn } = require('node:child_process');
const net = require('node:net');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Each process started here leads a process group of its own, so that what
// it starts in turn (MiniBrowser and WebKit's processes under the driver)
// ends with it. The groups still running end when node exits however it
// exits.
const running = new Set();
process.on('exit', () => {
  for (const child of running) signalGroup(child, 'SIGKILL');
});

function signalGroup(child, signal) {
  try {
    process.kill(-child.pid, signal);
  } catch (error) {
    if (error.code !== 'ESRCH') throw error;
  }
}

function startProcess(command, args, options) {
  const child = spawn(command, args, { ...options, detached: true });
  running.add(child);
  child.on('exit', () => running.delete(child));
  child.on('error', () => running.delete(child));
  return child;
}

// Ends the process and whatever of its group is left.
async function stopProcess(child) {
  if (child.exitCode === null && child.signalCode === null) {
    const exited = new Promise((resolve) => child.once('exit', resolve));
    signalGroup(child, 'SIGTERM');
    const late = setTimeout(() => signalGroup(child, 'SIGKILL'), 3000);
    await exited;
    clearTimeout(late);
  }
  if (child.pid !== undefined) signalGroup(child, 'SIGKILL');
}

// Xvfb with its display number, once it takes clients.
async function startXvfb({ width, height }) {
  const xvfb = startProcess('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', `${width}x${height}x24`],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let log = '';
  xvfb.stderr.on('data', (chunk) => (log += chunk));
  const display = await new Promise((resolve, reject) => {
    let told = '';
    xvfb.stdio[3].on('data', (chunk) => {
      told += chunk;
      if (told.includes('\n')) resolve(`:${told.trim()}`);
    });
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it named its display: ${log}`)));
  });
  return { display, process: xvfb };
}

// A port no one listens on now.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebDriverError extends Error {}

class WebDriverSession {
  constructor(base, id, processes) {
    this.base = base;
    this.id = id;
    this.processes = processes;
  }

  // A session of the driver at DRIVERPATH with these capabilities, the
  // driver and its X server started for it, the driver with these
  // environment variables besides the display.
  static async start(driverPath, capabilities, screen, environment = {}) {
    const xvfb = await startXvfb(screen);
    const port = await freePort();
    const driver = startProcess(driverPath, [`--port=${port}`], {
      env: { ...process.env, ...environment, DISPLAY: xvfb.display }, stdio: ['ignore', 'ignore', 'ignore'],
    });
    const processes = [driver, xvfb.process];
    try {
      const base = `http://127.0.0.1:${port}`;
      await WebDriverSession.untilReady(base, driver);
      const { sessionId } = await WebDriverSession.request(base, 'POST', '/session',
        { capabilities: { alwaysMatch: capabilities } });
      return new WebDriverSession(base, sessionId, processes);
    } catch (error) {
      for (const child of processes) await stopProcess(child);
      throw error;
    }
  }

  static async untilReady(base, driver, timeoutMs = 10000) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      if (driver.exitCode !== null) throw new Error(`the WebDriver ended at once (${driver.exitCode})`);
      try {
        if ((await WebDriverSession.request(base, 'GET', '/status')).ready) return;
      } catch (error) {
        if (Date.now() > until) throw error;
      }
      await sleep(50);
    }
  }

  static async request(base, method, path, body) {
    const response = await fetch(base + path, {
      method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new WebDriverError(`${method} ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  command(method, path, body) {
    return WebDriverSession.request(this.base, method, `/session/${this.id}${path}`, body);
  }

  async end() {
    try {
      await this.command('DELETE', '');
    } finally {
      for (const child of this.processes) await stopProcess(child);
    }
  }
}

module.exports = { WebDriverSession, WebDriverError };
