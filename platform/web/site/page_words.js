// The screen's words on the page, for screen readers and copying. The
// program hands them over with each new picture (PageWords in
// platform/web/page_bridge.cpp), one text a line in reading order, the
// selected item's line beginning "> ", its main content and its fixed parts
// (masthead, key help, page number) apart, and the screen's controls. They
// fill a visually hidden region for a screen reader's cursor, the fixed
// parts in a region of their own at its end, each control a button in its
// item's place (or after the main content, for one that only acts), the
// selected one aria-current; a button activated types its keys as a tap on
// it does. Ctrl+C with nothing selected on the page copies the words. A
// polite live region says what the platform announces of each screen as it
// changes (PageAnnounce), nothing of the page's own guessing.
// The button "link to this screen" copies a link that replays the run's keys
// (page_program.js reads it), never the access code.
import {inPageLanguage} from './page_language.js';
import {program} from './page_program.js';
import {speaker} from './page_speaker.js';
import {view} from './page_view.js';

const region = document.getElementById('words');
const live = document.getElementById('announce');
// The page's own acts, said in the live region, in Polish as the screens are.
const NO_LINK = 'Brak linku do tego ekranu: za dużo klawiszy albo klawisze, których link nie nazwie.';
const LINK_COPIED = 'Link do tego ekranu skopiowany.';
const LINK_IS = 'Link do tego ekranu: ';
const FIXED_PARTS = inPageLanguage('the screen\'s fixed parts', 'stałe części ekranu');
let text = '';
let controlLines = '';
let linkKeys = '';

// The controls' lines as page_bridge.h writes them: {index, selected, name}.
function parseControls(lines) {
  return lines.split('\n').filter((l) => l !== '').map((line) => {
    const [, index, mark, name] = /^([0-9]+)([* ])(.*)$/.exec(line);
    return {index: Number(index), selected: mark === '*', name};
  });
}

function button(control) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = control.name;
  if (control.selected) b.setAttribute('aria-current', 'true');
  b.addEventListener('click', () => {
    speaker.start();
    program.pointer('control', control.index);
  });
  return b;
}

function paragraph(line) {
  const p = document.createElement('p');
  p.textContent = line.startsWith('> ') ? `${line.slice(2)} (selected)` : line;
  return p;
}

function show(main, fixed, controls, keys) {
  linkKeys = keys;
  if (main + fixed === text && controls === controlLines) return;
  text = main + fixed;
  controlLines = controls;
  const left = parseControls(controls);
  const parts = (lines) => lines.split('\n').filter((l) => l !== '').map((line) => {
    const name = line.startsWith('> ') ? line.slice(2) : line;
    const at = left.findIndex((c) => c.name === name);
    return at < 0 ? paragraph(line) : button(left.splice(at, 1)[0]);
  });
  const shown = parts(main);
  const fixedParts = parts(fixed);
  shown.push(...left.map(button));
  if (fixedParts.length > 0) {
    const frame = document.createElement('section');
    frame.setAttribute('aria-label', FIXED_PARTS);
    frame.append(...fixedParts);
    shown.push(frame);
  }
  // Focus in the region stays there: on the selected control, else the first.
  const focused = region.contains(document.activeElement);
  region.replaceChildren(...shown);
  if (focused) (region.querySelector('[aria-current]') || region.querySelector('button') || view).focus();
}

// What the platform says when the screen changes, each time once; and the
// page's own acts.
function announce(utf8) { live.textContent = utf8; }
const say = announce;

// The copy says its language where the clipboard can: as HTML, in Polish.
function asPolishHtml(words) {
  const pre = document.createElement('pre');
  pre.lang = 'pl';
  pre.textContent = words;
  return pre.outerHTML;
}

document.addEventListener('copy', (event) => {
  if (!document.getSelection().isCollapsed) return;  // the reader's own selection
  event.clipboardData.setData('text/plain', text);
  event.clipboardData.setData('text/html', asPolishHtml(text));
  event.preventDefault();
});

// This page's address with the run's keys after #keys=, or null.
// A link copied while the access code had opened the hidden section says
// that the code is needed (page_code.js asks for it), never the code.
function link() {
  if (linkKeys === null) return null;
  const fragment = [];
  if (linkKeys !== '') fragment.push('keys=' + encodeURIComponent(linkKeys));
  if (program.unlocked) fragment.push('code-needed');
  return location.origin + location.pathname + (fragment.length ? '#' + fragment.join('&') : '');
}

document.getElementById('link').addEventListener('click', () => {
  const address = link();
  if (address === null) {
    say(NO_LINK);
  } else {
    navigator.clipboard.writeText(address).then(() => say(LINK_COPIED), () => say(LINK_IS + address));
  }
  view.focus();
});

export const words = {
  show,
  announce,
  say
};
