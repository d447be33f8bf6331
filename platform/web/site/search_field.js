// The search field of the site's index page and of the text edition's
// pages: results as you type, the query kept in the address (?q=) so that a
// search can be linked, the keyboard first: Down and Up through the results,
// Enter on the field opens the first, Esc goes back to the field.
import {answer, searchEngine} from './search_engine.js';
import {clearAnswer, showAnswer} from './search_list.js';
import {searchWords} from './search_words.js';

// Lines shown in full; the count says how many more there are.
const SHOWN = 30;

// After the frame that answers the key: what was typed last.
let addressDue = false;
function keepInAddress(field) {
  if (addressDue) return;
  addressDue = true;
  const keep = () => {
    addressDue = false;
    const address = new URL(location.href);
    if (field.value) {
      address.searchParams.set('q', field.value);
    } else {
      address.searchParams.delete('q');
    }
    history.replaceState(history.state, '', address);
  };
  requestAnimationFrame(() => setTimeout(keep, 0));
}

function resultLinks(form) { return [...form.querySelectorAll('.search-open')]; }

// Down and Up from the field and between the results; Esc back to the field.
function moveThroughResults(event, form, field) {
  const links = resultLinks(form);
  const at = links.indexOf(document.activeElement);
  let to = null;
  if (event.key === 'ArrowDown')
    to = event.target === field ? links[0] : links[at + 1];
  else if (event.key === 'ArrowUp' && at >= 0)
    to = at === 0 ? field : links[at - 1];
  else if (event.key === 'Escape' && event.target !== field)
    to = field;
  if (to === null || to === undefined) return;
  event.preventDefault();
  to.focus();
}

function setUp(form) {
  const field = form.querySelector('input[type="search"]');
  const words = searchWords(document.documentElement.lang);
  const search = () => {
    const typed = field.value;
    keepInAddress(field);
    if (!typed.trim()) {
      clearAnswer(form);
      return;
    }
    searchEngine()
        .then((engine) => {
          if (field.value !== typed) return;  // a later key searches for itself
          showAnswer(form, answer(engine, typed, SHOWN), typed, words, (shorter) => {
            field.value = shorter;
            field.focus();
            search();
          });
        })
        .catch((error) => {
          form.querySelector('.search-count').textContent = words.failed;
          console.warn(`kwadryna: ${error.message}`);
        });
  };
  field.addEventListener('input', search);
  field.addEventListener('focus', () => searchEngine().catch(() => {}), {once: true});
  form.addEventListener('keydown', (event) => moveThroughResults(event, form, field));
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const first = resultLinks(form)[0];
    if (first) first.click();
  });
  const typed = new URLSearchParams(location.search).get('q');
  if (typed) {
    field.value = typed;
    search();
  }
}

for (const form of document.querySelectorAll('form.search')) setUp(form);
