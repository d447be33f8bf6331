// The screen's words on the page, for screen readers and copying. The
// program hands them over with each new picture (PageWords in
// platform/web/page_bridge.cpp), one text a line in reading order, the
// selected item's line beginning "> ". They fill a visually hidden region
// for a screen reader's cursor; a polite live region says briefly what
// changed once the screen has settled; Ctrl+C with nothing selected on the
// page copies them. "link to this screen" copies a link that replays the
// run's keys (page_program.js reads it), never the access code.
import {view} from './page_view.js';

const SETTLE_MS = 250;  // a wipe hands over several pictures: say only the last
const FIRST_LINES = 3;  // of a new screen, said with its title
const region = document.getElementById('words');
const live = document.getElementById('announce');
const NO_LINK = 'no link to this screen: it took more keys than a link holds, or keys a link cannot name';
let text = '';
let textLines = [];  // those of `text` that hold anything
let linkKeys = '';
let said = [];
let timer = 0;

const selected = (lines) => lines.filter((l) => l.startsWith('> ')).map((l) => l.slice(2));
const plain = (line) => (line.startsWith('> ') ? line.slice(2) : line);

const isNumber = (line) => /^[0-9]+$/.test(line);

// A page of an article or of Kartolist says "strona X z Y" among its words.
function pageOf(lines) {
  const numbers =
      lines.map((l) => /^strona ([0-9]+) z ([0-9]+)$/.exec(l)).filter(Boolean).flatMap((m) => m.slice(1));
  return numbers.length === 2 ? {page: numbers[0], count: numbers[1]} : null;
}

// What a listener is told when the words go from `before` to `after`: the
// newly selected item when the selection moved on the same screen,
// "page 3 of 7" when a page turned, else the new lines, at most the first
// few (a new screen's title and first lines) with the page it is on.
function announcement(before, after) {
  const old = new Set(before.map(plain));
  const fresh = after.map(plain).filter((l) => !old.has(l) && !isNumber(l));
  const pick = selected(after).join(', ');
  const page = pageOf(after);
  const turned = pageOf(before);
  const pageText = page !== null ? `page ${page.page} of ${page.count}` : '';
  if (fresh.length * 2 <= after.length && pick !== selected(before).join(', ')) return pick;
  if (page !== null && turned !== null && page.count === turned.count && page.page !== turned.page)
    return pageText;
  return [...fresh.slice(0, FIRST_LINES), pageText].filter((l) => l !== '').join('. ');
}

function announce() {
  const words = announcement(said, textLines);
  said = textLines;
  if (words !== '') live.textContent = words;
}

function show(utf8, keys) {
  linkKeys = keys;
  if (utf8 === text) return;
  text = utf8;
  textLines = text.split('\n').filter((l) => l !== '');
  region.replaceChildren(...textLines.map((line) => {
    const p = document.createElement('p');
    p.textContent = line.startsWith('> ') ? `${line.slice(2)} (selected)` : line;
    return p;
  }));
  clearTimeout(timer);
  timer = setTimeout(announce, SETTLE_MS);
}

document.addEventListener('copy', (event) => {
  if (!document.getSelection().isCollapsed) return;  // the reader's own selection
  event.clipboardData.setData('text/plain', text);
  event.preventDefault();
});

// This page's address with the run's keys after #keys=, or null.
function link() {
  if (linkKeys === null) return null;
  return location.origin + location.pathname +
      (linkKeys === '' ? '' : '#keys=' + encodeURIComponent(linkKeys));
}

document.getElementById('link').addEventListener('click', () => {
  const address = link();
  if (address === null) {
    live.textContent = NO_LINK;
  } else {
    navigator.clipboard.writeText(address).then(
        () => {
          live.textContent = 'link copied';
        },
        () => {
          live.textContent = 'link: ' + address;
        });
  }
  view.focus();
});

export const words = {show};
