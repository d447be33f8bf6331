// When an animation's pictures are worth computing: while the page is seen,
// and, on the intro's page when the visitor asks for reduced motion, once
// they let it play (its first picture stays until then, with a play button).
import {view} from './page_view.js';

const stage = document.getElementById('stage');
const asksStill = document.body.dataset.program === 'intro' &&
    window.matchMedia('(prefers-reduced-motion: reduce)').matches;
let played = !asksStill;
let button = null;
let resume = null;

function release() {
  if (resume === null || mustWait()) return;
  const go = resume;
  resume = null;
  go();
}

function play() {
  played = true;
  if (button !== null) button.remove();
  button = null;
  release();
}

function offerPlay() {
  if (button !== null) return;
  button = document.createElement('button');
  button.type = 'button';
  button.id = 'play';
  button.textContent = 'play the animation';
  button.addEventListener('click', () => {
    play();
    view.focus();
  });
  stage.append(button);
}

// picturesShown: how many pictures the program has handed over.
function mustWait(picturesShown = 1) { return document.hidden || (!played && picturesShown > 0); }

function untilShown() {
  if (!played) offerPlay();
  return new Promise((resolve) => {
    resume = resolve;
    release();
  });
}

document.addEventListener('visibilitychange', release);
export const shown = {
  mustWait,
  untilShown,
  play
};
