// The page around the game. The game (C++ compiled to WebAssembly) calls
// Module.page to draw its screen, to speak, to play sound, to wait for keys
// and to keep its files; the page hands it the keys typed while it has focus.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);
  const game = byId('game');
  const screen = byId('screen');
  const cursor = byId('cursor');
  const said = byId('said');
  const notice = byId('notice');

  // The live region keeps the last entries (what was said for one key);
  // older ones go, so that the page stays small.
  const keptEntries = 500;
  // Beyond any saved game (some sixty numbers).
  const uploadLimit = 64 * 1024;
  const blinkMilliseconds = 500;

  // The screen's rows, as many as the game's screen has (makeScreen).
  const rows = [];
  function makeScreen(rowCount) {
    while (rows.length < rowCount) {
      const line = document.createElement('div');
      rows.push(line);
      screen.append(line);
    }
  }

  // --- keys ---------------------------------------------------------------

  let keyWaiter = null;
  // What a wait for a key ends with: the timer, a key of the game, or work
  // the page has for the game (a saved game loaded from the player's
  // computer).
  const timerRan = 0;
  const keyCame = 1;
  const errandsWaiting = 2;

  // The game element's data-state tells whether the game waits for a key
  // ("waiting"), waits for a key or its timer ("pausing": a pause that a key
  // may end, or a key wait while the tune or the hum plays on and more of it
  // is to be queued) or is at work ("busy").
  function nextKey(milliseconds) {
    if (uploads.first()) return Promise.resolve(errandsWaiting);
    return new Promise((resolve) => {
      let timer = null;
      keyWaiter = (ending) => {
        if (timer !== null) clearTimeout(timer);
        keyWaiter = null;
        game.dataset.state = 'busy';
        resolve(ending);
      };
      endEntry();
      game.dataset.state = milliseconds < 0 ? 'waiting' : 'pausing';
      if (milliseconds >= 0) timer = setTimeout(() => keyWaiter(timerRan), milliseconds);
    });
  }

  function modifiersOf(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
      (event.metaKey ? 8 : 0) | (event.getModifierState && event.getModifierState('AltGraph') ? 16 : 0);
  }

  function isFunctionKey(key) { return /^F([1-9]|10)$/.test(key); }

  function onKeyDown(event) {
    audio.start();
    if (event.isComposing || !Module.calledRun) return;
    const held = event.ctrlKey || event.altKey || event.metaKey;
    if (event.key === 'F10' && !held && !event.shiftKey) {
      event.preventDefault();
      saves.enter();
      return;
    }
    // WebKitGTK can name Shift+Tab "Unidentified": its code still says which key it is.
    const key = event.key === 'Unidentified' ? event.code : event.key;
    stringToUTF8(key, Module._quarnvol_key_name(), 64);
    if (Module._quarnvol_key_down(modifiersOf(event))) {
      event.preventDefault();
      if (keyWaiter) keyWaiter(keyCame);
    } else if (isFunctionKey(event.key) && !held) {
      // Shift with F1..F10 is no key of the game, nor the browser's here.
      event.preventDefault();
    }
  }

  game.addEventListener('keydown', onKeyDown);
  game.addEventListener('mousedown', () => game.focus());

  // --- sound --------------------------------------------------------------

  // Web Audio may start only after the player's first key or click. Until
  // then the game's sounds take their time in silence.
  const audio = {
    context: null,
    // The sounds go one behind the other on a chain of samples, each buffer
    // started at the sample where the one before ends, so that they join
    // without a gap. `end` is the sample where the next sound goes,
    // `quietFrom` the one after the last fade, `fade` the fade after the
    // last tone while a tone may still take its place. The samples are the
    // game's: 48 kHz, 16-bit.
    rate: 48000,
    end: 0,
    quietFrom: 0,
    fade: null,
    sources: new Set(),
    bus: null,
    // A sound that starts from silence is scheduled this far ahead of the
    // audio's own clock, which runs ahead of what the main thread sees.
    startAhead: 0.03,
    // A fade this close to being played stays.
    fadeKept: 0.006,
    // Audio whose clock stands still this long has stopped.
    stuckMilliseconds: 1000,
    lastTime: -1,
    lastMoved: 0,
    // A running context renders on the audio thread all the while, silence
    // or not: once nothing has sounded for this long it is suspended
    // (`asleep`), and the next sound resumes it (`waking` until it runs).
    sleepAfterMilliseconds: 1000,
    asleep: false,
    waking: false,
    busyAt: 0,
    sleepTimer: null,

    start() {
      if (this.context) {
        if (this.context.state === 'suspended' && !this.asleep && !this.waking) this.context.resume();
        this.noteBusy();
        return;
      }
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        this.context = new Context({ sampleRate: this.rate });
      } catch (error) {
        this.context = new Context();
      }
      this.bus = this.newBus();
      this.noteBusy();
    },

    // Something sounds or has just ended: the quiet is counted from now.
    noteBusy() {
      this.busyAt = performance.now();
      this.sleepWhenQuiet();
    },

    sleepWhenQuiet(delay = this.sleepAfterMilliseconds) {
      if (this.sleepTimer !== null) return;
      this.sleepTimer = setTimeout(() => {
        this.sleepTimer = null;
        if (this.context.state !== 'running' || this.waking) return;
        const quiet = performance.now() - this.busyAt;
        if (this.sources.size > 0 || this.end > this.now()) {
          this.sleepWhenQuiet();
        } else if (quiet < this.sleepAfterMilliseconds) {
          this.sleepWhenQuiet(this.sleepAfterMilliseconds - quiet);
        } else {
          this.asleep = true;
          this.context.suspend();
        }
      }, delay);
    },

    // A sound for a suspended context resumes it; its clock goes on from
    // where it stood, so what is queued now plays as after any quiet.
    wake() {
      this.noteBusy();
      if (!this.asleep) return;
      this.asleep = false;
      this.waking = true;
      this.lastMoved = performance.now();
      this.context.resume().finally(() => {
        this.waking = false;
        this.lastMoved = performance.now();
        this.noteBusy();
      });
    },

    newBus() {
      const bus = this.context.createGain();
      bus.connect(this.context.destination);
      return bus;
    },

    // Whether the page plays; when it does not, nothing queued is still to
    // come.
    plays() {
      const context = this.context;
      // asleep or waking, it stands ready for the next sound
      if (context && (this.asleep || this.waking)) return true;
      let playing = Boolean(context) && context.state === 'running';
      if (playing && context.currentTime !== this.lastTime) {
        this.lastTime = context.currentTime;
        this.lastMoved = performance.now();
      } else if (playing && performance.now() - this.lastMoved > this.stuckMilliseconds) {
        playing = false;
      }
      if (!playing) this.forget();
      return playing;
    },

    now() { return Math.ceil(this.context.currentTime * this.rate); },

    canJoin() {
      return this.fade !== null && this.fade.at > this.now() + this.fadeKept * this.rate;
    },

    play(samples, at) {
      const rate = this.rate;
      const buffer = this.context.createBuffer(1, samples.length, rate);
      const channel = buffer.getChannelData(0);
      for (let i = 0; i < samples.length; i++) channel[i] = samples[i] / 32768;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.bus);
      source.onended = () => {
        this.sources.delete(source);
        this.noteBusy();
      };
      this.sources.add(source);
      source.start(at / rate);
      return source;
    },

    tone(samples, fadeSamples, joins) {
      const rate = this.rate;
      this.wake();
      // the game asked canJoin() a moment ago; the fade was well ahead then
      if (joins) {
        this.fade.source.stop();
        this.sources.delete(this.fade.source);
      } else {
        this.end = Math.max(this.end, this.quietFrom, this.now() + Math.ceil(this.startAhead * rate));
      }
      this.play(samples, this.end);
      this.end += samples.length;
      this.fade = { source: this.play(fadeSamples, this.end), at: this.end };
      this.quietFrom = this.end + fadeSamples.length;
    },

    // Silence after the sound before, or from now; the fade of the tone
    // before sounds in its first samples.
    rest(count) {
      this.wake();
      this.fade = null;
      this.end = Math.max(this.end, this.now()) + count;
    },

    secondsQueued() {
      return Math.max(0, this.end - this.context.currentTime * this.rate) / this.rate;
    },

    // Everything queued goes: what sounds now fades out over half a
    // millisecond, from the next sample the audio plays.
    hush() {
      if (!this.context || this.asleep) return;  // asleep, nothing sounds
      const from = this.context.currentTime;
      const until = from + 24 / this.rate;
      this.bus.gain.setValueAtTime(1, from);
      this.bus.gain.linearRampToValueAtTime(0, until);
      for (const source of this.sources) source.stop(until);
      this.sources.clear();
      const old = this.bus;
      setTimeout(() => old.disconnect(), this.stuckMilliseconds);
      this.bus = this.newBus();
      this.forget();
      this.end = this.quietFrom = Math.ceil(until * this.rate);
    },

    forget() {
      this.fade = null;
      this.end = this.quietFrom = 0;
    },
  };

  // --- self-voicing ---------------------------------------------------------

  const voice = {
    available: () => 'speechSynthesis' in window && 'SpeechSynthesisUtterance' in window,
    speak: (text) => window.speechSynthesis.speak(new SpeechSynthesisUtterance(text)),
    silence: () => window.speechSynthesis.cancel(),
  };

  // --- the game folder ------------------------------------------------------

  // The game folder in the browser's storage (IndexedDB): one record a file,
  // under the file's path ("/FOLDER/NAME", the folder as the game names it:
  // "/quarnvol/NAME"), as { timestamp, mode,
  // contents }, the contents the very bytes of the file on disk. A read or a
  // write touches only the file concerned; a listing reads the names alone.
  // Where the browser keeps nothing for this page, the folder stays in the
  // page's memory instead.
  const storage = {
    name: null,
    version: 21,
    store: 'FILE_DATA',
    fileMode: 0o100644,
    db: null,

    // Resolves once the folder is open, or known to be kept nowhere.
    open(folder) {
      this.name = '/' + folder;
      return new Promise((resolve) => {
        const opened = (db) => {
          this.db = db;
          resolve();
        };
        if (!window.indexedDB) {
          opened(null);
          return;
        }
        let request;
        try {
          request = window.indexedDB.open(this.name, this.version);
        } catch (error) {
          opened(null);
          return;
        }
        request.onupgradeneeded = () => {
          const files = request.result.objectStoreNames.contains(this.store)
            ? request.transaction.objectStore(this.store) : request.result.createObjectStore(this.store);
          if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
        };
        request.onsuccess = () => opened(request.result);
        request.onerror = (event) => {
          event.preventDefault();
          opened(null);
        };
      });
    },

    // Resolves with what `work` made of the folder's records once the
    // transaction is done, or with `failed` when any step failed.
    transaction(mode, failed, work) {
      return new Promise((resolve) => {
        let result = failed;
        try {
          const transaction = this.db.transaction(this.store, mode);
          transaction.oncomplete = () => resolve(result);
          transaction.onabort = () => resolve(failed);
          work(transaction.objectStore(this.store), (value) => { result = value; });
        } catch (error) {
          resolve(failed);
        }
      });
    },

    keyOf(name) { return this.name + '/' + name; },

    names() {
      const prefix = this.name + '/';
      return this.transaction('readonly', [], (files, done) => {
        files.getAllKeys().onsuccess = (event) => done(event.target.result
          .filter((key) => typeof key === 'string' && key.startsWith(prefix) && !key.includes('/', prefix.length))
          .map((key) => key.slice(prefix.length)));
      });
    },

    load(name) {
      return this.transaction('readonly', null, (files, done) => {
        files.get(this.keyOf(name)).onsuccess = (event) => {
          const record = event.target.result;
          done(record && record.contents instanceof Uint8Array ? record.contents : null);
        };
      });
    },

    recordOf(contents) {
      return { timestamp: new Date(), mode: this.fileMode, contents: new Uint8Array(contents) };
    },

    keep(name, contents) {
      return this.transaction('readwrite', false, (files, done) => {
        files.put(this.recordOf(contents), this.keyOf(name)).onsuccess = () => done(true);
      });
    },

    // A new file, never over another: "taken" when the name is in use.
    keepNew(name, contents) {
      return this.transaction('readwrite', 'failed', (files, done) => {
        const key = this.keyOf(name);
        files.count(key).onsuccess = (event) => {
          if (event.target.result > 0) {
            done('taken');
            return;
          }
          files.put(this.recordOf(contents), key).onsuccess = () => done('done');
        };
      });
    },
  };

  // The folder in the page's memory, where the browser keeps nothing: gone
  // when the page closes.
  const memory = {
    held: new Map(),
    names() { return [...this.held.keys()]; },
    load(name) { return this.held.get(name) || null; },
    keep(name, contents) {
      this.held.set(name, new Uint8Array(contents));
      return true;
    },
    keepNew(name, contents) {
      if (this.held.has(name)) return 'taken';
      this.keep(name, contents);
      return 'done';
    },
  };

  // The ending of the game's saved games, as the game names it.
  let savedGameSuffix = null;
  const isSavedGameName = (name) => savedGameSuffix !== null && name.length > savedGameSuffix.length &&
    name.slice(-savedGameSuffix.length).replace(/[A-Z]/g, (letter) => letter.toLowerCase()) === savedGameSuffix;

  const files = {
    // The game opens its folder first of all, naming it and the ending of its
    // saved games; true when the browser keeps the folder.
    async open(folder, suffix) {
      savedGameSuffix = suffix.toLowerCase();
      await storage.open(folder);
      saves.refresh();
      return files.kept();
    },
    kept: () => storage.db !== null,
    names: () => (files.kept() ? storage.names() : Promise.resolve(memory.names())),
    load: (name) => (files.kept() ? storage.load(name) : Promise.resolve(memory.load(name))),
    keep: (name, contents) => (files.kept() ? storage.keep(name, contents) : Promise.resolve(memory.keep(name, contents))),
    keepNew: (name, contents) =>
      (files.kept() ? storage.keepNew(name, contents) : Promise.resolve(memory.keepNew(name, contents))),
  };

  // --- saved games: download and load -------------------------------------

  // Saved games loaded from the player's computer wait here for the game,
  // which takes them in at its next wait for a key (never in the middle of
  // a save of its own).
  const uploads = {
    waiting: [],

    add(name, contents) {
      return new Promise((resolve) => {
        this.waiting.push({ name, contents, resolve });
        if (keyWaiter) keyWaiter(errandsWaiting);
      });
    },

    first() { return this.waiting.length > 0 ? this.waiting[0] : null; },

    answer(text) { this.waiting.shift().resolve(text); },
  };

  const saveList = byId('save-list');
  const savesAnswer = byId('saves-answer');

  const saves = {
    async names() {
      try {
        return (await files.names()).filter(isSavedGameName).sort();
      } catch (error) {
        return [];
      }
    },

    async refresh() {
      const names = await this.names();
      const chosen = saveList.value;
      saveList.replaceChildren(...names.map((name) => new Option(name, name, false, name === chosen)));
      byId('download').disabled = names.length === 0;
      if (names.length === 0) saveList.append(new Option('(none yet)', ''));
    },

    enter() {
      say('Saved games');
      saveList.focus();
    },

    leave() {
      say('Back in the game');
      game.focus();
    },

    async download() {
      const name = saveList.value;
      if (!name) return;
      const contents = await files.load(name);
      if (!contents) {
        this.answer(name + ' is no longer in the game folder.');
        await this.refresh();
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([contents], { type: 'application/octet-stream' }));
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },

    async upload(file) {
      if (file.size > uploadLimit) {
        this.answer(file.name + ' is too large to be a saved game.');
        return;
      }
      const answer = await uploads.add(file.name, new Uint8Array(await file.arrayBuffer()));
      await this.refresh();
      this.answer(answer);
    },

    answer(text) {
      savesAnswer.textContent = text;
    },
  };

  byId('download').addEventListener('click', () => saves.download());
  byId('upload').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) saves.upload(file);
  });
  byId('saves').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      saves.leave();
    }
  });
  byId('saves').addEventListener('focusin', (event) => {
    if (!byId('saves').contains(event.relatedTarget)) saves.refresh();
  });

  // --- the screen -----------------------------------------------------------

  // Letters from "a" on mark the cells of the highlighted item.
  function classOf(look) {
    const highlighted = look >= 'a';
    const rendition = highlighted ? look.charCodeAt(0) - 'a'.charCodeAt(0) : Number(look);
    return 'r' + rendition + (highlighted ? ' h' : '');
  }

  function useHighColours() {
    document.getElementById('game').classList.add('high');
  }

  // One span per run of cells of the same rendition.
  function drawRow(row, glyphs, looks) {
    const characters = Array.from(glyphs);
    const spans = [];
    for (let start = 0; start < characters.length;) {
      let end = start + 1;
      while (end < characters.length && looks[end] === looks[start]) end++;
      const span = document.createElement('span');
      span.className = classOf(looks[start]);
      span.textContent = characters.slice(start, end).join('');
      spans.push(span);
      start = end;
    }
    rows[row - 1].replaceChildren(...spans);
  }

  function placeCursor(row, column, visible) {
    cursor.style.setProperty('--row', row);
    cursor.style.setProperty('--column', column);
    cursor.classList.toggle('off', !visible);
  }

  // The cursor and blinking text blink as a PC's do, unless the player asks
  // for reduced motion. A timer rather than a CSS animation: an animation
  // keeps the browser drawing frames all the time.
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  setInterval(() => game.classList.toggle('blink-phase', !reducedMotion.matches && !game.classList.contains('blink-phase')),
    blinkMilliseconds);

  // --- what is said ---------------------------------------------------------

  // What is said for one key (or until the game waits) is one entry of the
  // live region, a line to a span: a screen reader speaks it as one
  // announcement with its lines in order (lines added one by one may reach
  // it in any order). The entries go inside an unnamed element, so that the
  // log's name is not said before every announcement.
  let entry = null;

  function say(text) {
    if (entry) {
      entry.append(document.createElement('br'));
    } else {
      entry = document.createElement('p');
      if (heldEntries === null) showEntry(entry);
      else hold(entry);
    }
    const line = document.createElement('span');
    line.textContent = text;
    entry.append(line);
  }

  // What is said as the page opens, before it has the focus, is held until it
  // has it, and a moment longer: a screen reader passes over announcements of
  // a window it does not follow yet, and it starts to follow a window a
  // little after the window gains the focus. A key shows them at once; a page
  // that does not get the focus (a browser without a window) shows them after
  // a while all the same. After that nothing is held.
  let heldEntries = document.hasFocus() ? null : [];
  const settlingMs = 500;
  const longestHoldMs = 2000;
  let holdTimer = null;

  function hold(held) {
    heldEntries.push(held);
    if (holdTimer === null) holdTimer = setTimeout(showHeld, longestHoldMs);
  }

  function showHeld() {
    if (heldEntries === null) return;
    clearTimeout(holdTimer);
    const held = heldEntries;
    heldEntries = null;
    held.forEach(showEntry);
  }

  function showEntry(shown) {
    said.append(shown);
    while (said.childElementCount > keptEntries) said.firstElementChild.remove();
  }

  window.addEventListener('focus', () => {
    if (heldEntries === null) return;
    clearTimeout(holdTimer);
    holdTimer = setTimeout(showHeld, settlingMs);
  });

  function endEntry() {
    entry = null;
  }

  document.addEventListener('keydown', () => {
    showHeld();
    endEntry();
  }, true);

  // Shown below the game and said in the log, so that a screen reader user
  // hears it too.
  function showNotice(text) {
    notice.textContent = notice.textContent ? notice.textContent + ' ' + text : text;
    say(text);
  }

  Module.page = {
    makeScreen, drawRow, placeCursor, useHighColours, say, notice: showNotice, nextKey, audio, voice, files, uploads,
  };

  Module.arguments = Array.from(new URLSearchParams(location.search), ([name, value]) => name + '=' + value);
  Module.onAbort = (what) => showNotice('The game stopped: ' + what + '. Reload the page to start again.');

  game.focus();
})();
