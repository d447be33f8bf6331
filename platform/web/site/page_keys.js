// The page's keyboard: key presses as the keys DOS delivers, the same as the
// window's: a key that types no text by its name, a character from the text
// the keyboard layout produces (the program takes it in Mazovia).
import {dosKeys as dos} from './page_dos_keys.js';

// A DOS key travels as its code in the program's own table
// (page_dos_keys.js, made at build time); a character as its Unicode code
// point.

// The browser's names of the DOS keys. The numeric keypad with Num Lock
// off arrives here by these names too.
const NAMED = {
  Enter: dos.Enter,
  Escape: dos.Esc,
  Backspace: dos.Bksp,
  Tab: dos.Tab,
  ArrowUp: dos.Up,
  ArrowDown: dos.Down,
  ArrowLeft: dos.Left,
  ArrowRight: dos.Right,
  Home: dos.Home,
  End: dos.End,
  Insert: dos.Ins,
  Delete: dos.Del,
  PageUp: dos.PgUp,
  PageDown: dos.PgDn,
};
for (let n = 1; n <= 10; n++) NAMED['F' + n] = dos['F' + n];

// The keys each program reads, by the browser's names and as characters:
// the page takes only these from the browser. The reader's characters are
// its digits and the capitals it takes for the arrows and page keys (it
// tests their scan codes). A program that waits for any key (the intro,
// Kartolist's banner) reads every key but the function keys, which no
// program reads.
const ARROWS = ['ArrowLeft', 'ArrowUp', 'ArrowDown', 'ArrowRight'];
const ANY_KEY = {
  named: Object.keys(NAMED).filter((key) => !/^F[0-9]+$/.test(key)),
  characters: /^./su
};
const READS = {
  reader: {named: [...ARROWS, 'PageUp', 'PageDown', 'Enter', 'Escape'], characters: /^[0-9HIKMPQ]$/u},
  Kartolist: ANY_KEY,
  intro: ANY_KEY,
};
const reads = READS[document.body.dataset.program] || ANY_KEY;

// Alt, Ctrl and Meta combinations stay the browser's (AltGr on Windows is
// Ctrl+Alt, and types text).
function browserShortcut(event) {
  return event.metaKey || ((event.ctrlKey || event.altKey) && !event.getModifierState('AltGraph'));
}

// Keys the page keeps: Tab and Shift+Tab move between the page's
// controls, F5 reloads, Alt+Left and Alt+Right go back and forth.
function pageKey(event) {
  return event.key === 'Tab' || event.key === 'F5' ||
      (event.altKey && (event.key === 'ArrowLeft' || event.key === 'ArrowRight'));
}

// What a key press means for the page: {fullscreen}, {code} for the
// program, or null for a key that stays the browser's: one the running
// program does not read, or any key but the function keys when `anyKey` (a
// stopped program starts again at a key).
export function keyMeaning(event, anyKey = false) {
  if (event.key === 'Enter' && event.altKey) return {fullscreen: true};
  if (browserShortcut(event) || pageKey(event)) return null;
  const read = anyKey ? ANY_KEY : reads;
  if (event.key in NAMED) return read.named.includes(event.key) ? {code: NAMED[event.key]} : null;
  const chars = [...event.key];
  if (chars.length !== 1 || !read.characters.test(event.key)) return null;  // Shift, Dead, F11, F12, …
  const point = chars[0].codePointAt(0);
  if (point < 0x20 || point === 0x7f) return null;
  return {code: point};
}

// The code of a key by its name (as KeyboardEvent.key gives it) or its character.
export function keyCode(key) { return key in NAMED ? NAMED[key] : key.codePointAt(0); }
