// The terminal build in a real terminal (a private tmux server of 80 x 25),
// driven key by key: a key is sent only when the game waits for one, which
// is when it is blocked reading its input.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

// System calls a process waits for input in (x86-64): poll, select, ppoll,
// pselect6.
const inputWaits = new Set(['7', '23', '270', '271']);

// The page's names of keys as tmux names them.
const tmuxKeys = { ArrowDown: 'Down', ArrowUp: 'Up', ArrowLeft: 'Left', ArrowRight: 'Right', Escape: 'Escape' };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The renditions as the page numbers them: 0 direct (blue), 1 bright
// green, 2 white, 3 bright blue, 4 blinking white.
function renditionOf({ colour, bold, blink }) {
  if (colour === 32) return '1';
  if (colour === 34) return bold ? '3' : '0';
  if (colour === 37 || colour === 39) return blink ? '4' : '2';
  return '?';
}

function applyGraphicRendition(state, parameters) {
  for (const parameter of parameters.split(';').map(Number)) {
    if (parameter === 0) Object.assign(state, { colour: 39, bold: false, blink: false });
    else if (parameter === 1) state.bold = true;
    else if (parameter === 5) state.blink = true;
    else if (parameter === 22) state.bold = false;
    else if (parameter === 25) state.blink = false;
    else if ((parameter >= 30 && parameter <= 37) || parameter === 39) state.colour = parameter;
  }
}

class TerminalGame {
  constructor(binary, args) {
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quarnvol-terminal-'));
    this.transcript = path.join(this.folder, 'said.txt');
    this.socket = `quarnvol-web-${process.pid}-${Math.floor(Math.random() * 1e9)}`;
    this.binary = binary;
    this.args = args;
  }

  tmux(...args) {
    return execFileSync('tmux', ['-L', this.socket, ...args], { encoding: 'utf8' });
  }

  // The game folder, to put files in before the game starts.
  file(name) {
    return path.join(this.folder, name);
  }

  start() {
    const quote = (word) => `'${word.replace(/'/g, "'\\''")}'`;
    const command = ['cd', quote(this.folder), '&&', 'exec', 'env', 'TERM=screen-256color', 'LC_ALL=C.UTF-8',
      quote(this.binary), `--speech=log:${quote(this.transcript)}`, ...this.args.map(quote)].join(' ');
    this.tmux('-f', '/dev/null', 'new-session', '-d', '-s', 'game', '-x', '80', '-y', '25', command);
    this.tmux('set-option', '-t', 'game', 'remain-on-exit', 'on');
    this.pid = this.tmux('display-message', '-p', '-t', 'game', '#{pane_pid}').trim();
  }

  // True while the game is blocked waiting for input.
  waiting() {
    try {
      return inputWaits.has(fs.readFileSync(`/proc/${this.pid}/syscall`, 'utf8').split(' ')[0]);
    } catch (error) {
      return false;
    }
  }

  exited() {
    return this.tmux('display-message', '-p', '-t', 'game', '#{pane_dead}').trim() === '1';
  }

  async waitUntilWaiting(timeoutMs = 10000) {
    const deadline = Date.now() + timeoutMs;
    let steady = 0;
    while (steady < 3) {
      if (Date.now() > deadline) throw new Error(`the terminal game did not wait for a key:\n${this.rows().join('\n')}`);
      steady = this.waiting() ? steady + 1 : 0;
      await sleep(20);
    }
  }

  async press(key) {
    await this.waitUntilWaiting();
    if (key.length === 1) {
      this.tmux('send-keys', '-t', 'game', '-l', key);
    } else {
      this.tmux('send-keys', '-t', 'game', tmuxKeys[key] || key);
    }
  }

  async waitForExit(timeoutMs = 10000) {
    const deadline = Date.now() + timeoutMs;
    while (!this.exited()) {
      if (Date.now() > deadline) throw new Error('the terminal game did not end');
      await sleep(50);
    }
  }

  // The 25 rows as the pane shows them, trailing blanks dropped.
  rows() {
    const text = this.tmux('capture-pane', '-p', '-t', 'game');
    const rows = text.split('\n').slice(0, 25).map((row) => row.trimEnd());
    while (rows.length < 25) rows.push('');
    return rows;
  }

  // Each row's cells as their renditions, a blank as ".", trailing blanks
  // dropped.
  renditions() {
    const text = this.tmux('capture-pane', '-e', '-p', '-t', 'game');
    const state = { colour: 39, bold: false, blink: false };
    const rows = [''];
    for (let i = 0; i < text.length; i++) {
      if (text[i] === '\x1b') {
        const end = text.indexOf('m', i);
        applyGraphicRendition(state, text.slice(i + 2, end));
        i = end;
      } else if (text[i] === '\n') {
        rows.push('');
      } else {
        rows[rows.length - 1] += text[i] === ' ' ? '.' : renditionOf(state);
      }
    }
    return rows.slice(0, 25).map((row) => row.replace(/\.+$/, ''));
  }

  // Where the terminal's cursor stands, rows and columns from 1.
  cursor() {
    const [column, row] = this.tmux('display-message', '-p', '-t', 'game', '#{cursor_x} #{cursor_y}').trim().split(' ');
    return { row: Number(row) + 1, column: Number(column) + 1 };
  }

  // The transcript's utterances, one a line.
  said() {
    if (!fs.existsSync(this.transcript)) return [];
    const lines = fs.readFileSync(this.transcript, 'utf8').split('\n');
    lines.pop();
    return lines;
  }

  stop() {
    try {
      this.tmux('kill-server');
    } catch (error) {
      // already gone
    }
    fs.rmSync(this.folder, { recursive: true, force: true });
  }
}

module.exports = { TerminalGame };
