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

// Ctrl and Meta combinations stay the browser's (AltGr on Windows is
// Ctrl+Alt, and types text).
function browserShortcut(event) {
  return event.metaKey || (event.ctrlKey && !event.getModifierState('AltGraph'));
}

// Keys the page keeps: Tab and Shift+Tab move between the page's
// controls, F5 reloads, Alt+Left and Alt+Right go back and forth.
function pageKey(event) {
  return event.key === 'Tab' || event.key === 'F5' ||
      (event.altKey && (event.key === 'ArrowLeft' || event.key === 'ArrowRight'));
}

// What a key press means for the page: {fullscreen}, {code} for the
// program, or null for a key that stays the browser's.
export function keyMeaning(event) {
  if (event.key === 'Enter' && event.altKey) return {fullscreen: true};
  if (browserShortcut(event) || pageKey(event)) return null;
  if (event.key in NAMED) return {code: NAMED[event.key]};
  const chars = [...event.key];
  if (chars.length !== 1) return null;  // Shift, Dead, F11, F12, …
  const point = chars[0].codePointAt(0);
  if (point < 0x20 || point === 0x7f) return null;
  return {code: point};
}

// The code of a key by its name (as KeyboardEvent.key gives it) or its character.
export function keyCode(key) { return key in NAMED ? NAMED[key] : key.codePointAt(0); }
