// On a touch screen, the keys the running program reads, in a bar beside the
// picture (page.css places it and keeps its room from the first paint). A
// key typed there is the keyboard's key; the picture keeps the focus.
import {keyCode} from './page_keys.js';
import {inPageLanguage} from './page_language.js';
import {program} from './page_program.js';
import {speaker} from './page_speaker.js';

const ARROWS = [
  ['ArrowLeft', '←', inPageLanguage('left arrow', 'strzałka w lewo')],
  ['ArrowUp', '↑', inPageLanguage('up arrow', 'strzałka w górę')],
  ['ArrowDown', '↓', inPageLanguage('down arrow', 'strzałka w dół')],
  ['ArrowRight', '→', inPageLanguage('right arrow', 'strzałka w prawo')]
];
const DIGITS = [...'1234567890'].map((digit) => [digit, digit, digit]);
// [key, what it shows, its name], as each program reads them
const KEYS = {
  reader: [...ARROWS, ['Enter', 'Enter', 'Enter'], ['Escape', 'Esc', 'Esc'], ...DIGITS],
  Kartolist: [
    ARROWS[0], ARROWS[3], ['-', '−', 'minus'], ['+', '+', 'plus'], ['Home', 'Home', 'Home'],
    ['End', 'End', 'End'], ['Escape', 'Esc', 'Esc'], ['Enter', 'Enter', 'Enter']
  ],
  intro: [['Escape', 'Esc', 'Esc'], ['Enter', 'Enter', 'Enter']],
};
function makeKeyBar(bar) {
  for (const [key, label, name] of KEYS[document.body.dataset.program] || []) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.setAttribute('aria-label', name);
    // Pressed, it leaves the focus where it was (the picture's keys go on).
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      speaker.start();
      program.type(keyCode(key));
    });
    bar.append(button);
  }
}

const bar = document.getElementById('keybar');
if (bar !== null && matchMedia('(pointer: coarse)').matches) makeKeyBar(bar);
