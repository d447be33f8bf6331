// The page around one program, the one script it loads beside the program's
// own: its settings from the address, its keys, and the runtime's module,
// the page's one global, through which the program finds the page
// (Module.page, platform/web/page_bridge.cpp) and the tests read it.
//   program.html?scale=2&sound=0      KWADRYNA_SCALE, KWADRYNA_SOUND
//   reader.html#code=…                the reader's first parameter; taken off
//                                     the address at once, never shown
//   program.html#keys=2%20Down        KWADRYNA_START, the keys a link replays
import './page_language.js';
import './page_file.js';
import './page_keybar.js';
import './page_pointer.js';
import './page_text_view.js';

import {askForCode, codeArgs, startWithCode, watchCode} from './page_code.js';
import {keyMeaning} from './page_keys.js';
import {keepSite} from './page_offline.js';
import {program} from './page_program.js';
import {speaker} from './page_speaker.js';
import {status} from './page_status.js';
import {view} from './page_view.js';
import {words} from './page_words.js';

const MOST_START_KEY_CHARACTERS = 1000;  // far more than 64 key names; the program checks the rest

// --- settings from the address -------------------------------------------
// Start keys, as in reader.html#keys=2%20Down%20Down%20Enter: key tokens
// only, at most 64, replayed at once and silent; the program checks them
// and says on the console what it will not replay, as the page does of
// what never reaches it: a list too long, or one a NUL would cut short.
function startKeys(fragment) {
  const keys = fragment.get('keys');
  if (keys === null) return null;
  if (keys.length > MOST_START_KEY_CHARACTERS) {
    console.warn(`kwadryna: the link's keys are longer than ${
        MOST_START_KEY_CHARACTERS} characters; none is replayed`);
    return null;
  }
  if (keys.includes('\0')) {
    console.warn('kwadryna: the link\'s keys hold a NUL character; none is replayed');
    return null;
  }
  return keys;
}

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
  const keys = startKeys(fragment);
  if (keys !== null) env.KWADRYNA_START = keys;
  const codeInQuery = query.has('code');
  if (codeInQuery) {
    query.delete('code');
    console.warn('kwadryna: the access code goes after "#", as #code=…; a code in the query is not used');
  }
  if (code !== null) watchCode();
  if (fragment.has('code-needed')) askForCode();
  const rest = query.toString();
  if (code !== null || location.hash !== '' || codeInQuery)
    history.replaceState(null, '', location.pathname + (rest ? '?' + rest : ''));
  return {env, args: code !== null ? codeArgs(code) : []};
}
const settings = settingsFromAddress();
// A code or keys put on the open page's address (a link opened in a tab that
// shows the page) start the program again with them, and are taken off the
// address as at the start.
window.addEventListener('hashchange', () => {
  const fragment = new URLSearchParams(location.hash.slice(1));
  const code = fragment.get('code');
  const keys = startKeys(fragment);
  if (code === null && keys === null && !fragment.has('code-needed')) return;
  history.replaceState(null, '', location.pathname + location.search);
  if (fragment.has('code-needed')) askForCode();
  if (code !== null)
    startWithCode(code, keys);
  else
    program.startAgain(undefined, keys);
});
view.setScale(Number(settings.env.KWADRYNA_SCALE || 0));  // its size from the first paint

// --- keys -----------------------------------------------------------------
function onKeyDown(event) {
  // A key on one of the page's controls is the control's.
  if (event.target !== document.body && event.target !== document.getElementById('screen')) return;
  const meaning = keyMeaning(event, program.stopped());
  if (meaning === null) return;
  event.preventDefault();
  speaker.start();
  if (meaning.fullscreen) {
    if (!event.repeat) view.toggleFullscreen();
    return;
  }
  if (event.repeat && program.stopped()) return;
  program.type(meaning.code);
}

window.addEventListener('keydown', onKeyDown, true);
window.addEventListener('pointerdown', () => speaker.start(), true);
document.getElementById('fullscreen').addEventListener('click', () => {
  view.toggleFullscreen();
  view.focus();
});
document.getElementById('screenshot').addEventListener('click', () => {
  view.screenshot(program.program);
  view.focus();
});
window.addEventListener('load', () => {
  window.focus();
  if (document.activeElement === document.body) view.focus();
});

// --- the runtime's module --------------------------------------------------
const page = Object.assign(program, {view, words, speaker});
const module = {
  ...status.moduleHooks,
  page,
  print: (text) => console.log(text),
  printErr: (text) => {
    console.error(text);
    program.errors.push(text);
  },
  preRun: [() => {
    Object.assign(ENV, settings.env);
  }],
  onRuntimeInitialized: () => {
    if (document.body.dataset.disk === 'yes') FS.chdir('/disk');
    status.ready();
    view.useProgram(module);
    keepSite();
    // In a task of its own, as the program's first screen is (web_backend.cpp):
    // the runtime's start and the program's are each short.
    setTimeout(() => program.run(module, settings.args), 0);
  },
};
window.Module = module;
