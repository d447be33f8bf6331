// The PC speaker through Web Audio: a square wave whose starts and stops are
// placed on the audio clock at the program's own times, a fixed latency
// later, so a 10 ms beep lasts 10 ms. Browsers allow sound only after the
// user's first key or click: until then the speaker is silent.
const LATENCY_S = 0.03;
const VOLUME = 0.08;
// Silent this long, the audio context is suspended so an idle page costs nothing.
const SUSPEND_AFTER_MS = 2000;

let enabled = true;
let allowed = false;  // the user has pressed a key or clicked
let context = null;
let oscillator = null;
let gain = null;
let anchorS = 0;  // audio time minus program time, set when a sound starts
let sounding = false;
let lastAtS = 0;  // changes stay in the order the program made them
let suspendTimer = 0;

// Made at the first key or tap, which browsers require for sound anyway:
// a page nobody types on never pays the tens of ms it takes.
function prepare() {
  if (!enabled || context !== null || typeof AudioContext === 'undefined') return;
  context = new AudioContext();
  oscillator = context.createOscillator();
  oscillator.type = 'square';
  gain = context.createGain();
  gain.gain.value = 0;
  oscillator.connect(gain).connect(context.destination);
  oscillator.start();
  if (!sounding) context.suspend();
}

function start() {
  allowed = true;
  prepare();
}

function suspendSoon() {
  clearTimeout(suspendTimer);
  suspendTimer = setTimeout(() => {
    if (!sounding) context.suspend();
  }, SUSPEND_AFTER_MS);
}

// A change at program time atMs: a tone of hz, or 0 for silence.
function set(hz, atMs) {
  if (!enabled || !allowed || context === null) return;
  if (hz !== 0 && !sounding) {
    if (context.state !== 'running') context.resume();
    anchorS = context.currentTime + LATENCY_S - atMs / 1000;
  }
  const at = Math.max(context.currentTime, anchorS + atMs / 1000, lastAtS);
  lastAtS = at;
  if (hz !== 0) oscillator.frequency.setValueAtTime(hz, at);
  gain.gain.setValueAtTime(hz !== 0 ? VOLUME : 0, at);
  sounding = hz !== 0;
  if (!sounding) suspendSoon();
}

export const speaker = {
  start,
  set,
  // Off, a tone sounding stops at once.
  enable(on) {
    enabled = on;
    if (!on && sounding) {
      gain.gain.setValueAtTime(0, context.currentTime);
      sounding = false;
      suspendSoon();
    }
  },
  get context() { return context;},
};
