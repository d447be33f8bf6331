// The text view: the screen's words (page_words.js's region, its controls
// with them) shown as live text at the page's own size in place of the
// picture, reflowing at any width and growing with the browser's zoom;
// remembered in the browser like the sound switch.
import {remember, remembered} from './page_remembered.js';
import {view} from './page_view.js';

const KEY = 'kwadryna.text-view';
const button = document.getElementById('text-view');
let on = remembered(KEY) === 'on';

function show() {
  document.body.classList.toggle('text-view', on);
  button.setAttribute('aria-pressed', String(on));
}

button.addEventListener('click', () => {
  on = !on;
  remember(KEY, on ? 'on' : 'off');
  show();
  if (!on) view.focus();
});
show();
