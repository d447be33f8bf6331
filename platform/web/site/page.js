// The page around one program: its settings from the address, its keys, its
// waits, and its end. The program calls in through `kwadryna` (see
// platform/web/page_bridge.cpp); tests read the same object.
//   program.html?scale=2&sound=0      KWADRYNA_SCALE, KWADRYNA_SOUND
//   reader.html#code=…                the reader's first parameter; taken off
//                                     the address at once, never shown
//   program.html#keys=2%20Down        KWADRYNA_START, the keys a link replays
'use strict';

const kwadryna = (() => {
  const program = document.body.dataset.program;
  const QUEUE_LIMIT = 4096;
  const TYPED_LIMIT = 1000;
  const MOST_START_KEY_CHARACTERS = 1000;  // far more than 64 key names; the program checks the rest
  const queue = [];  // keys typed, not yet taken by the program
  const pointers = [];  // pointer events on the picture, not yet taken (page_pointer.js)
  let wake = null;   // ends the program's wait when a key comes
  let restart = null;
  let endWait = null;     // ends the program's wait, whatever it waits for
  let nextArgs = null;    // the program is asked to end and start again with these
  let picturesShown = 0;

  const state = {
    program,
    running: false,
    ended: false,
    exitCode: null,
    runs: 0,
    waiting: false,     // suspended until a key comes
    settled: false,     // at an idle point with every typed key taken
    keysTaken: 0,
    pointersTaken: 0,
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
    // Start keys, as in reader.html#keys=2%20Down%20Down%20Enter: key tokens
    // only, at most 64, replayed at once and silent; the program checks them
    // and says on the console what it will not replay.
    const keys = fragment.get('keys');
    if (keys !== null && keys.length <= MOST_START_KEY_CHARACTERS) env.KWADRYNA_START = keys;
    const codeInQuery = query.has('code');
    if (codeInQuery) {
      query.delete('code');
      console.warn('kwadryna: the access code goes after "#", as #code=…; a code in the query is not used');
    }
    const rest = query.toString();
    if (code !== null || location.hash !== '' || codeInQuery)
      history.replaceState(null, '', location.pathname + (rest ? '?' + rest : ''));
    return {env, args: code !== null ? kwadrynaCode.args(code) : []};
  }
  const settings = settingsFromAddress();
  // A code put on the open page's address starts the program again with it,
  // and is taken off the address as at the start.
  window.addEventListener('hashchange', () => {
    const code = new URLSearchParams(location.hash.slice(1)).get('code');
    if (code === null) return;
    history.replaceState(null, '', location.pathname + location.search);
    startAgain(kwadrynaCode.args(code));
  });
  kwadrynaView.setScale(Number(settings.env.KWADRYNA_SCALE || 0));  // its size from the first paint

  // --- keys -----------------------------------------------------------------
  function onKeyDown(event) {
    // A key on one of the page's controls is the control's.
    if (event.target !== document.body && event.target !== document.getElementById('screen')) return;
    const meaning = kwadrynaKeys.meaning(event);
    if (meaning === null) return;
    event.preventDefault();
    kwadrynaSpeaker.start();
    if (meaning.fullscreen) {
      if (!event.repeat) kwadrynaView.toggleFullscreen();
      return;
    }
    if (event.repeat && restart !== null) return;
    type(meaning.code);
  }

  // A key for the program, from the keyboard or the page's key bar; a
  // stopped program starts again.
  function type(code) {
    if (restart !== null) return restart();
    kwadrynaShown.play();
    if (queue.length >= QUEUE_LIMIT) return;
    queue.push(code);
    if (state.typed.length < TYPED_LIMIT) state.typed.push(code);
    state.settled = false;
    if (wake !== null) wake();
  }

  // --- what the program calls ------------------------------------------------
  function begin(scale, sound) {
    kwadrynaView.setScale(scale);
    kwadrynaSpeaker.enable(kwadrynaSound.begin(sound));
  }

  // A pointer's event on the picture, for the program's pointer rule
  // (platform/pointer_input.h): kind (POINTER), picture pixel (x, y), wheel
  // notches. Any of them starts a stopped program again, as a key does.
  const POINTER = {down: 0, up: 1, cancel: 2, back: 3, wheel: 4};
  function pointer(kind, x = 0, y = 0, notches = 0) {
    if (restart !== null) {
      if (kind === 'down') restart();
      return;
    }
    kwadrynaShown.play();
    if (pointers.length >= QUEUE_LIMIT) return;
    pointers.push([POINTER[kind], Math.floor(x), Math.floor(y), Math.floor(performance.now()) % 0x80000000, notches]);
    state.settled = false;
    if (wake !== null) wake();
  }

  function takePointer() {
    if (pointers.length === 0) return null;
    state.pointersTaken++;
    state.settled = false;
    return pointers.shift();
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
        endWait = null;
        state.waiting = false;
        resolve();
      };
      if (nextArgs !== null || (wakeOnKey && (queue.length > 0 || pointers.length > 0))) return done();
      endWait = done;
      if (untilMs >= 0) timer = setTimeout(done, Math.max(0, untilMs - performance.now()));
      if (wakeOnKey) wake = done;
      state.waiting = untilMs < 0;
    });
  }

  function showPicture(rgbaBytes) {
    picturesShown++;
    kwadrynaView.show(rgbaBytes);
  }

  const mustWaitUntilShown = () => kwadrynaShown.mustWait(picturesShown);
  const untilShown = () => kwadrynaShown.untilShown();

  function speaker(hz, atMs) {
    state.speakerChanges.push({ms: atMs, hz});
    kwadrynaSpeaker.set(hz, atMs);
  }

  function idlePoint() {
    if (queue.length === 0 && pointers.length === 0) state.settled = true;
  }

  // --- the run and its end ----------------------------------------------------
  const ended = document.getElementById('ended');

  // Ends the program as if its page were closed and starts it again with
  // args (a new code, page_file.js's file).
  function startAgain(args) {
    nextArgs = args;
    if (restart !== null) restart();
    else if (endWait !== null) endWait();
  }

  // Whether the program is to end now (platform/web/page_bridge.h).
  function endAsked() {
    return nextArgs !== null;
  }

  function argv(args) {
    const strings = ['./' + program, ...args].map((s) => Module.allocateUTF8(s));
    const pointer = Module._malloc(4 * (strings.length + 1));
    strings.forEach((s, i) => { Module.HEAP32[pointer / 4 + i] = s; });
    Module.HEAP32[pointer / 4 + strings.length] = 0;
    return {count: strings.length, pointer};
  }

  async function run() {
    let line = argv(settings.args);
    for (;;) {
      queue.length = 0;
      pointers.length = 0;
      picturesShown = 0;
      state.errors = [];
      state.speakerChanges = [];
      state.running = true;
      state.ended = false;
      state.settled = false;
      state.runs++;
      let message;
      try {
        state.exitCode = await Module.ccall('main', 'number', ['number', 'number'],
                                            [line.count, line.pointer], {async: true});
        message = 'program ended — press a key to start it again';
      } catch (error) {
        state.exitCode = null;
        message = 'program stopped (' + error + ') — press a key to start it again';
        console.error('kwadryna: ' + message);
      }
      state.running = false;
      state.ended = true;
      state.waiting = false;
      if (nextArgs === null) {
        ended.textContent = (state.errors.length ? state.errors.join(' ') + ' — ' : '') + message;
        ended.hidden = false;
        await new Promise((resolve) => { restart = resolve; });
        restart = null;
        ended.hidden = true;
      }
      if (nextArgs !== null) {
        line = argv(nextArgs);
        nextArgs = null;
      }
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
  return Object.assign(state, {begin, type, takeKey, pointer, takePointer, wait, startAgain, endAsked,
                               mustWaitUntilShown, untilShown, showPicture, speaker, idlePoint, run,
                               env: settings.env});
})();

var Module = {
  ...kwadrynaStatus.moduleHooks,
  print: (text) => console.log(text),
  printErr: (text) => { console.error(text); kwadryna.errors.push(text); },
  preRun: [() => { Object.assign(ENV, kwadryna.env); }],
  onRuntimeInitialized: () => {
    if (document.body.dataset.disk === 'yes') FS.chdir('/disk');
    kwadrynaStatus.ready();
    kwadrynaOffline.keepSite();
    // In a task of its own, as the program's first screen is (web_backend.cpp):
    // the runtime's start and the program's are each short.
    setTimeout(kwadryna.run, 0);
  },
};
