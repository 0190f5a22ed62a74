// The page around the game. The game (C++ compiled to WebAssembly) calls
// Module.page to draw its screen, to speak, to play sound, to wait for keys
// and to keep its files; the page hands it the keys typed while it has focus.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);
  const game = byId('game');
  const screen = byId('screen');
  const cursor = byId('cursor');
  const speech = byId('speech');
  const notice = byId('notice');

  // The live region keeps the last utterances; older ones go, so that the
  // page stays small.
  const keptUtterances = 500;
  // Where the browser's storage holds the game folder.
  const gameFolder = '/quarnvol';
  // Beyond any saved game (some sixty numbers).
  const uploadLimit = 64 * 1024;
  const blinkMilliseconds = 500;

  const rows = [];
  for (let row = 0; row < 25; row++) {
    const line = document.createElement('div');
    rows.push(line);
    screen.append(line);
  }

  // --- keys ---------------------------------------------------------------

  let keyWaiter = null;

  // The game element's data-state tells whether the game waits for a key
  // ("waiting"), waits for a key or its timer ("pausing": a pause that a key
  // may end, or a key wait while the tune or the hum plays on and more of it
  // is to be queued) or is at work ("busy").
  function nextKey(milliseconds) {
    return new Promise((resolve) => {
      let timer = null;
      keyWaiter = (came) => {
        if (timer !== null) clearTimeout(timer);
        keyWaiter = null;
        game.dataset.state = 'busy';
        resolve(came ? 1 : 0);
      };
      game.dataset.state = milliseconds < 0 ? 'waiting' : 'pausing';
      if (milliseconds >= 0) timer = setTimeout(() => keyWaiter(false), milliseconds);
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
      if (keyWaiter) keyWaiter(true);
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

    start() {
      if (this.context) {
        if (this.context.state === 'suspended') this.context.resume();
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
      source.onended = () => this.sources.delete(source);
      this.sources.add(source);
      source.start(at / rate);
      return source;
    },

    tone(samples, fadeSamples, joins) {
      const rate = this.rate;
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
      this.fade = null;
      this.end = Math.max(this.end, this.now()) + count;
    },

    secondsQueued() {
      return Math.max(0, this.end - this.context.currentTime * this.rate) / this.rate;
    },

    // Everything queued goes: what sounds now fades out over half a
    // millisecond, from the next sample the audio plays.
    hush() {
      if (!this.context) return;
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

  let filesKept = false;

  // The game folder in the browser's storage (IndexedDB). Where the browser
  // keeps nothing for this page, the folder stays in memory.
  function mountGameFolder() {
    FS.mkdir(gameFolder);
    if (!window.indexedDB) return;
    try {
      FS.mount(IDBFS, {}, gameFolder);
    } catch (error) {
      return;
    }
    addRunDependency('game folder');
    FS.syncfs(true, (error) => {
      filesKept = !error;
      if (error) FS.unmount(gameFolder);
      removeRunDependency('game folder');
    });
  }

  const syncGameFolder = (fromStorage) => new Promise((resolve) => {
    if (!filesKept) {
      resolve(false);
      return;
    }
    FS.syncfs(fromStorage, (error) => resolve(!error));
  });

  const files = {
    kept: () => filesKept,
    refresh: () => syncGameFolder(true),
    store: () => syncGameFolder(false),
    // For the page's own controls: only while the game waits for a key (also
    // with a timer), never in the middle of a save of its own.
    refreshWhileGameWaits: () => (['waiting', 'pausing'].includes(game.dataset.state) ? files.refresh()
      : Promise.resolve(false)),
  };

  // --- saved games: download and load -------------------------------------

  const saveList = byId('save-list');
  const savesAnswer = byId('saves-answer');

  const saves = {
    names() {
      try {
        return FS.readdir(gameFolder).filter((name) => /\.zpk$/i.test(name)).sort();
      } catch (error) {
        return [];
      }
    },

    refresh() {
      const names = this.names();
      const chosen = saveList.value;
      saveList.replaceChildren(...names.map((name) => new Option(name, name, false, name === chosen)));
      byId('download').disabled = names.length === 0;
      if (names.length === 0) saveList.append(new Option('(none yet)', ''));
    },

    enter() {
      saveList.focus();
    },

    download() {
      const name = saveList.value;
      if (!name) return;
      const contents = FS.readFile(gameFolder + '/' + name);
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
      const contents = new Uint8Array(await file.arrayBuffer());
      await files.refreshWhileGameWaits();
      const nameBytes = lengthBytesUTF8(file.name) + 1;
      const name = _malloc(nameBytes);
      stringToUTF8(file.name, name, nameBytes);
      const data = _malloc(contents.length + 1);
      HEAPU8.set(contents, data);
      const answer = UTF8ToString(Module._quarnvol_upload(name, data, contents.length));
      _free(name);
      _free(data);
      await files.store();
      this.refresh();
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
      game.focus();
    }
  });
  byId('saves').addEventListener('focusin', (event) => {
    if (!byId('saves').contains(event.relatedTarget)) files.refreshWhileGameWaits().then(() => saves.refresh());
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

  function say(text) {
    const line = document.createElement('p');
    line.textContent = text;
    speech.append(line);
    while (speech.childElementCount > keptUtterances) speech.firstElementChild.remove();
  }

  function showNotice(text) {
    notice.textContent = notice.textContent ? notice.textContent + ' ' + text : text;
  }

  Module.page = { drawRow, placeCursor, useHighColours, say, notice: showNotice, nextKey, audio, voice, files };

  Module.arguments = Array.from(new URLSearchParams(location.search), ([name, value]) => name + '=' + value);
  Module.preRun = [mountGameFolder];
  Module.postRun = [() => saves.refresh()];
  Module.onAbort = (what) => showNotice('The game stopped: ' + what + '. Reload the page to start again.');

  game.focus();
})();
