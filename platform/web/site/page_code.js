// The reader's access code: from the address (#code=…, which the browser's
// history keeps) or from the page's own field, which puts it into no
// address. The code is kept by the running page only, never stored, logged
// or linked. A value the program's command line cannot carry whole (a NUL
// would cut it there) is not used.
import {inPageLanguage} from './page_language.js';
import {program} from './page_program.js';
import {view} from './page_view.js';
import {words} from './page_words.js';

const NOT_OPENED = 'Ten kod nie otworzył ukrytego działu.';
const CODE_NEEDED = 'Ten link jest z magazynu otwartego kodem dostępu: podaj kod, by zobaczyć ten ekran.';
let showField = () => {};

// The program's first parameter for a code: none for one it cannot carry.
export function codeArgs(code) {
  if (!code.includes('\0')) return [code];
  console.warn('kwadryna: an access code with a NUL character is not used');
  return [];
}

// The reader answers a code that opens the hidden section with its start-up
// beep, and any other with nothing: the page says so, in the live region,
// once the run it was given to has started.
export function watchCode() {
  program.atNextRunsStart(() => {
    program.unlocked = program.speakerChanges.some((change) => change.hz > 0);
    if (!program.unlocked) words.say(NOT_OPENED);
  });
}

// A link copied while the hidden section was open (page_words.js marks it)
// says, once its run has started, that the code is needed, and opens the field.
export function askForCode() {
  program.atNextRunsStart(() => {
    words.say(CODE_NEEDED);
    showField(true);
  });
}

// Starts the reader again with a code (and new start keys, from a link).
export function startWithCode(code, startKeys = null) {
  watchCode();
  program.startAgain(codeArgs(code), startKeys);
}

// The field: a password input and its button, on the reader's page only,
// shown by a button of the bar (the page's own, there from the first
// paint) so that the bar keeps its size.
function makeField() {
  const bar = document.getElementById('bar');
  const toggle = document.getElementById('code-toggle');
  const form = document.createElement('form');
  form.id = 'code';
  form.hidden = true;
  const label = document.createElement('label');
  label.textContent = inPageLanguage('access code ', 'kod dostępu ');
  const input = document.createElement('input');
  input.type = 'password';
  input.autocomplete = 'off';
  input.spellcheck = false;
  label.append(input);
  const button = document.createElement('button');
  button.type = 'submit';
  button.textContent = inPageLanguage('unlock', 'otwórz');
  form.append(label, button);

  function show(shown) {
    form.hidden = !shown;
    toggle.setAttribute('aria-expanded', String(shown));
    input.value = '';
    if (shown) input.focus();
  }
  showField = show;
  toggle.addEventListener('click', () => {
    show(form.hidden);
    if (form.hidden) view.focus();
  });
  input.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    show(false);
    view.focus();
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const code = input.value;
    if (code === '') return;
    show(false);
    startWithCode(code);
    view.focus();
  });
  bar.append(form);
}
if (document.body.dataset.program === 'reader') makeField();
