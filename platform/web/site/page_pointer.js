// The picture's pointer: a finger, a pen or the mouse on the canvas, told to
// the program in picture pixels (0..639 × 0..479 over the canvas's shown
// size) as the window tells it its mouse: where a stroke went down and up,
// a right click or the back button, the wheel's notches. The program's own
// rule (platform/pointer_input.h) makes them taps, swipes and long presses.
// Nothing is listened to between strokes but their start.
import {program} from './page_program.js';

const canvas = document.getElementById('screen');
const WHEEL_PIXELS = 100;  // a notch, as browsers scroll by pixels
const WHEEL_LINES = 3;
let stroke = null;  // the pointerId of the stroke under way
let wheel = 0;      // scrolled towards a notch, in notches

function place(event) {
  const box = canvas.getBoundingClientRect();
  return [(event.clientX - box.left) * 640 / box.width, (event.clientY - box.top) * 480 / box.height];
}

function onDown(event) {
  if (!event.isPrimary) return;
  canvas.focus();
  event.preventDefault();
  // The right button (a pen's barrel button too) and the back button.
  if (event.button !== 0) {
    if (event.button === 2 || event.button === 3) program.pointer('back');
    return;
  }
  stroke = event.pointerId;
  canvas.setPointerCapture(event.pointerId);
  canvas.addEventListener('pointerup', onUp);
  canvas.addEventListener('pointercancel', onCancel);
  program.pointer('down', ...place(event));
}

function end() {
  stroke = null;
  canvas.removeEventListener('pointerup', onUp);
  canvas.removeEventListener('pointercancel', onCancel);
}

function onUp(event) {
  if (event.pointerId !== stroke) return;
  event.preventDefault();
  end();
  program.pointer('up', ...place(event));
}

function onCancel(event) {
  if (event.pointerId !== stroke) return;
  end();
  program.pointer('cancel');
}

function onWheel(event) {
  event.preventDefault();
  const unit = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? WHEEL_LINES :
      event.deltaMode === WheelEvent.DOM_DELTA_PAGE          ? 1 / 3 :
                                                               WHEEL_PIXELS;
  wheel -= event.deltaY / unit;  // a positive deltaY scrolls towards the user
  const notches = Math.trunc(wheel);
  if (notches === 0) return;
  wheel -= notches;
  program.pointer('wheel', 0, 0, notches);
}

canvas.addEventListener('pointerdown', onDown);
canvas.addEventListener('wheel', onWheel, {passive: false});
// A right click and a long press are the program's Esc, not the browser's menu;
// the mouse's back button is not the browser's back.
canvas.addEventListener('contextmenu', (event) => event.preventDefault());
canvas.addEventListener('pointerup', (event) => {
  if (event.button === 3) event.preventDefault();
});
