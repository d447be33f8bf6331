// The page's sound switch: the speaker on or off, remembered in the browser.
// A program set to be silent (?sound=0) starts silent all the same.
import {inPageLanguage} from './page_language.js';
import {remember, remembered} from './page_remembered.js';
import {speaker} from './page_speaker.js';
import {view} from './page_view.js';

const KEY = 'kwadryna.sound';
const button = document.getElementById('sound');
let on = remembered(KEY) !== 'off';

function show() {
  button.textContent =
      on ? inPageLanguage('sound on', 'dźwięk włączony') : inPageLanguage('sound off', 'dźwięk wyłączony');
  button.title = on ?
      inPageLanguage('the speaker sounds: press to silence it', 'głośnik gra: naciśnij, by go wyciszyć') :
      inPageLanguage('the speaker is silent: press to hear it', 'głośnik milczy: naciśnij, by go usłyszeć');
}

// At the program's start, with its own setting; whether the speaker sounds.
function begin(programSound) {
  if (!programSound) on = false;
  show();
  return on;
}

button.addEventListener('click', () => {
  on = !on;
  remember(KEY, on ? 'on' : 'off');
  show();
  speaker.enable(on);
  if (on) speaker.start();
  view.focus();
});
show();
export const soundSwitch = {begin};
