// The page's side of the running program: the keys and the pointer's events
// typed for it, its waits, the picture and the tones it hands over, its end
// and its start again. The program calls in through `program` (see
// platform/web/page_bridge.cpp, which finds it as Module.page); the tests
// read the same object.
import {inPageLanguage} from './page_language.js';
import {shown} from './page_shown.js';
import {soundSwitch} from './page_sound.js';
import {speaker} from './page_speaker.js';
import {view} from './page_view.js';

const QUEUE_LIMIT = 4096;
const TYPED_LIMIT = 1000;
const queue = [];     // keys typed, not yet taken by the program
const pointers = [];  // pointer events on the picture, not yet taken (page_pointer.js)
let wake = null;      // ends the program's wait when a key comes
let restart = null;
let endWait = null;        // ends the program's wait, whatever it waits for
let nextArgs = null;       // the program is asked to end and start again with these
let nextStartKeys = null;  // ... and these start keys (KWADRYNA_START), from a new link
let currentArgs = [];
let picturesShown = 0;
const startWatchers = [];  // [run, callback]: called at that run's first idle point

const state = {
  program: document.body.dataset.program,
  running: false,
  ended: false,
  exitCode: null,
  runs: 0,
  unlocked: false,  // the reader's access code opened the hidden section (page_code.js)
  waiting: false,   // suspended until a key comes
  settled: false,   // at an idle point with every typed key taken
  keysTaken: 0,
  pointersTaken: 0,
  typed: [],           // every key put into the queue, as page_keys.js codes
  speakerChanges: [],  // this run's speaker changes: {ms, hz}, ms on the run's clock
  errors: [],
};

// A key for the program, from the keyboard or the page's key bar; a
// stopped program starts again.
function type(code) {
  if (restart !== null) return restart();
  shown.play();
  if (queue.length >= QUEUE_LIMIT) return;
  queue.push(code);
  if (state.typed.length < TYPED_LIMIT) state.typed.push(code);
  state.settled = false;
  if (wake !== null) wake();
}

// Whether a stopped program waits for a key to start again.
const stopped = () => restart !== null;

// --- what the program calls --------------------------------------------------
function begin(scale, sound) {
  view.setScale(scale);
  speaker.enable(soundSwitch.begin(sound));
}

// A pointer's event on the picture, for the program's pointer rule
// (platform/pointer_input.h): kind (POINTER), picture pixel (x, y), wheel
// notches; or a control of the screen's words activated, x its index, whose
// keys the program types as a tap's. A press or a control starts a stopped
// program again, as a key does.
const POINTER = {
  down: 0,
  up: 1,
  cancel: 2,
  back: 3,
  wheel: 4,
  control: 5
};
function pointer(kind, x = 0, y = 0, notches = 0) {
  if (restart !== null) {
    if (kind === 'down' || kind === 'control') restart();
    return;
  }
  shown.play();
  if (pointers.length >= QUEUE_LIMIT) return;
  pointers.push(
      [POINTER[kind], Math.floor(x), Math.floor(y), Math.floor(performance.now()) % 0x80000000, notches]);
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

function showPicture(rgbaBytes, changed) {
  picturesShown++;
  view.show(rgbaBytes, changed);
}

const mustWaitUntilShown = () => shown.mustWait(picturesShown);
const untilShown = () => shown.untilShown();

function tone(hz, atMs) {
  state.speakerChanges.push({ms: atMs, hz});
  speaker.set(hz, atMs);
}

function idlePoint() {
  if (queue.length === 0 && pointers.length === 0) state.settled = true;
  for (let i = startWatchers.length; i-- > 0;)
    if (startWatchers[i][0] === state.runs) startWatchers.splice(i, 1)[0][1]();
}

// Calls `callback` once the next run has started and come to its first idle point.
function atNextRunsStart(callback) { startWatchers.push([state.runs + 1, callback]); }

// --- the run and its end -------------------------------------------------------
const ended = document.getElementById('ended');
// On a touch screen a tap starts it again too.
const PRESS_A_KEY = matchMedia('(pointer: coarse)').matches ?
    inPageLanguage(
        'tap or press a key to start it again', 'dotknij lub naciśnij klawisz, by uruchomić go ponownie') :
    inPageLanguage('press a key to start it again', 'naciśnij klawisz, by uruchomić go ponownie');
const ENDED = inPageLanguage('program ended', 'program zakończony');
const STOPPED = inPageLanguage('program stopped', 'program zatrzymany');

// Ends the program as if its page were closed and starts it again with
// args (a new code, page_file.js's file; the same by default), and with
// startKeys when a new link gives them.
function startAgain(args = currentArgs, startKeys = null) {
  nextArgs = args;
  nextStartKeys = startKeys;
  if (restart !== null)
    restart();
  else if (endWait !== null)
    endWait();
}

// Whether the program is to end now (platform/web/page_bridge.h).
function endAsked() { return nextArgs !== null; }

function argv(module, args) {
  const strings = ['./' + state.program, ...args].map((s) => module.allocateUTF8(s));
  const array = module._malloc(4 * (strings.length + 1));
  strings.forEach((s, i) => {
    module.HEAP32[array / 4 + i] = s;
  });
  module.HEAP32[array / 4 + strings.length] = 0;
  return {count: strings.length, array};
}

// Runs the program of `module` with `args`, and again after each end.
async function run(module, args) {
  currentArgs = args;
  let line = argv(module, args);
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
      state.exitCode =
          await module.ccall('main', 'number', ['number', 'number'], [line.count, line.array], {async: true});
      message = ENDED + ' — ' + PRESS_A_KEY;
    } catch (error) {
      state.exitCode = null;
      message = STOPPED + ' (' + error + ') — ' + PRESS_A_KEY;
      console.error('kwadryna: ' + message);
    }
    state.running = false;
    state.ended = true;
    state.waiting = false;
    if (nextArgs === null) {
      ended.textContent = (state.errors.length ? state.errors.join(' ') + ' — ' : '') + message;
      ended.hidden = false;
      await new Promise((resolve) => {
        restart = resolve;
      });
      restart = null;
      ended.hidden = true;
    }
    if (nextArgs !== null) {
      line = argv(module, nextArgs);
      currentArgs = nextArgs;
      nextArgs = null;
      if (nextStartKeys !== null)
        module.ccall(
            'setenv', 'number', ['string', 'string', 'number'], ['KWADRYNA_START', nextStartKeys, 1]);
    }
  }
}

Object.defineProperties(state, {
  frames: {get: () => view.shown.frames},
  firstFrameMs: {get: () => view.shown.firstFrameMs},
  lastFrameMs: {get: () => view.shown.lastFrameMs},
  framePending: {get: () => view.framePending},
});

export const program = Object.assign(state, {
  type,
  stopped,
  begin,
  takeKey,
  pointer,
  takePointer,
  wait,
  startAgain,
  atNextRunsStart,
  endAsked,
  mustWaitUntilShown,
  untilShown,
  showPicture,
  tone,
  idlePoint,
  run,
});
