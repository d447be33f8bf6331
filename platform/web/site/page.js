// The page around one program: its settings from the address, its keys, its
// waits, and its end. The program calls in through `kwadryna` (see
// platform/web/page_bridge.cpp); tests read the same object.
//   program.html?scale=2&sound=0      KWADRYNA_SCALE, KWADRYNA_SOUND
//   reader.html#code=…                the reader's first parameter; taken off
//                                     the address at once, never shown
'use strict';

const kwadryna = (() => {
  const program = document.body.dataset.program;
  const QUEUE_LIMIT = 4096;
  const TYPED_LIMIT = 1000;
  const PREPARE_SPEAKER_MS = 200;  // after the first frame, before a reader's first key
  const queue = [];  // keys typed, not yet taken by the program
  const taps = [];   // picture pixels tapped, as x × 1024 + y, not yet taken
  let wake = null;   // ends the program's wait when a key comes
  let restart = null;

  const state = {
    program,
    running: false,
    ended: false,
    exitCode: null,
    runs: 0,
    waiting: false,     // suspended until a key comes
    settled: false,     // at an idle point with every typed key taken
    keysTaken: 0,
    typed: [],          // every key put into the queue, as page_keys.js codes
    speakerChanges: [], // this run's speaker changes: {ms, hz}, ms on the run's clock
    errors: [],
  };

  // --- settings from the address -------------------------------------------
  function settingsFromAddress() {
    const query = new URLSearchParams(location.search);
    const env = {};
    const scale = query.get('scale');
    if (scale !== null && /^[1-9][0-9]?$/.test(scale)) env.KWADRYNA_SCALE = scale;
    const sound = query.get('sound');
    if (sound === '0' || sound === '1') env.KWADRYNA_SOUND = sound;
    // The fragment never reaches the server; take it off the address so it is
    // not kept in the history either. A code in the query is not used.
    const fragment = new URLSearchParams(location.hash.slice(1));
    const code = fragment.get('code');
    const codeInQuery = query.has('code');
    if (codeInQuery) {
      query.delete('code');
      console.warn('kwadryna: the access code goes after "#", as #code=…; a code in the query is not used');
    }
    const rest = query.toString();
    if (code !== null || location.hash !== '' || codeInQuery)
      history.replaceState(null, '', location.pathname + (rest ? '?' + rest : ''));
    return {env, args: code !== null ? [code] : []};
  }
  const settings = settingsFromAddress();

  // --- keys -----------------------------------------------------------------
  function onKeyDown(event) {
    const meaning = kwadrynaKeys.meaning(event);
    if (meaning === null) return;
    event.preventDefault();
    kwadrynaSpeaker.start();
    if (meaning.fullscreen) {
      if (!event.repeat) kwadrynaView.toggleFullscreen();
      return;
    }
    if (restart !== null) {
      if (!event.repeat) restart();
      return;
    }
    if (queue.length >= QUEUE_LIMIT) return;
    queue.push(meaning.code);
    if (state.typed.length < TYPED_LIMIT) state.typed.push(meaning.code);
    state.settled = false;
    if (wake !== null) wake();
  }

  // --- what the program calls ------------------------------------------------
  function begin(scale, sound) {
    kwadrynaView.setScale(scale);
    kwadrynaSpeaker.enable(sound);
    setTimeout(kwadrynaSpeaker.prepare, PREPARE_SPEAKER_MS);
  }

  // A tap (or click) at picture pixel (x, y): the program types the keys of
  // the area there (page_pointer.js).
  function tap(x, y) {
    if (restart !== null) return restart();
    if (taps.length >= QUEUE_LIMIT) return;
    taps.push(Math.trunc(x) * 1024 + Math.trunc(y));
    state.settled = false;
    if (wake !== null) wake();
  }

  function takeTap() {
    if (taps.length === 0) return -1;
    state.settled = false;
    return taps.shift();
  }

  function takeKey() {
    if (queue.length === 0) return -1;
    state.keysTaken++;
    state.settled = false;
    return queue.shift();
  }

  // Resolves at untilMs of the page's clock (never when negative), or when a
  // key is typed if wakeOnKey.
  function wait(untilMs, wakeOnKey) {
    return new Promise((resolve) => {
      let timer = 0;
      const done = () => {
        clearTimeout(timer);
        wake = null;
        state.waiting = false;
        resolve();
      };
      if (wakeOnKey && (queue.length > 0 || taps.length > 0)) return done();
      if (untilMs >= 0) timer = setTimeout(done, Math.max(0, untilMs - performance.now()));
      if (wakeOnKey) wake = done;
      state.waiting = untilMs < 0;
    });
  }

  function showPicture(rgbaBytes) {
    kwadrynaView.show(rgbaBytes);
  }

  function speaker(hz, atMs) {
    state.speakerChanges.push({ms: atMs, hz});
    kwadrynaSpeaker.set(hz, atMs);
  }

  function idlePoint() {
    if (queue.length === 0 && taps.length === 0) state.settled = true;
  }

  // --- the run and its end ----------------------------------------------------
  const ended = document.getElementById('ended');

  function argv(args) {
    const strings = ['./' + program, ...args].map((s) => Module.allocateUTF8(s));
    const pointer = Module._malloc(4 * (strings.length + 1));
    strings.forEach((s, i) => { Module.HEAP32[pointer / 4 + i] = s; });
    Module.HEAP32[pointer / 4 + strings.length] = 0;
    return {count: strings.length, pointer};
  }

  async function run() {
    const line = argv(settings.args);
    for (;;) {
      queue.length = 0;
      taps.length = 0;
      state.errors = [];
      state.speakerChanges = [];
      state.running = true;
      state.ended = false;
      state.runs++;
      let message;
      try {
        state.exitCode = await Module.ccall('main', 'number', ['number', 'number'],
                                            [line.count, line.pointer], {async: true});
        message = 'program ended — press a key to start it again';
      } catch (error) {
        state.exitCode = null;
        message = 'program stopped (' + error + ') — press a key to start it again';
      }
      state.running = false;
      state.ended = true;
      state.waiting = false;
      ended.textContent = (state.errors.length ? state.errors.join(' ') + ' — ' : '') + message;
      ended.hidden = false;
      await new Promise((resolve) => { restart = resolve; });
      restart = null;
      ended.hidden = true;
    }
  }

  window.addEventListener('keydown', onKeyDown, true);
  window.addEventListener('pointerdown', () => kwadrynaSpeaker.start(), true);
  document.getElementById('fullscreen').addEventListener('click', () => {
    kwadrynaView.toggleFullscreen();
    kwadrynaView.focus();
  });
  document.getElementById('screenshot').addEventListener('click', () => {
    kwadrynaView.screenshot(program);
    kwadrynaView.focus();
  });
  window.addEventListener('load', () => { window.focus(); kwadrynaView.focus(); });

  Object.defineProperties(state, {
    frames: {get: () => kwadrynaView.shown.frames},
    firstFrameMs: {get: () => kwadrynaView.shown.firstFrameMs},
    lastFrameMs: {get: () => kwadrynaView.shown.lastFrameMs},
    framePending: {get: () => kwadrynaView.framePending},
  });
  return Object.assign(state, {begin, takeKey, tap, takeTap, wait, showPicture, speaker, idlePoint, run, env: settings.env});
})();

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => { console.error(text); kwadryna.errors.push(text); },
  preRun: [() => { Object.assign(ENV, kwadryna.env, kwadrynaStart.env); }],
  onRuntimeInitialized: () => {
    if (document.body.dataset.disk === 'yes') FS.chdir('/disk');
    kwadryna.run();
  },
};
