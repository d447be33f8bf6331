// The page's picture: the program's 640×480 picture shown in the canvas at
// the largest 4:3 size the stage holds, sharp the window's way (whole scales
// as squares, any other size smoothed, at first enlarged plainly and
// smoothed at the next frame), shown at the next animation frame after the
// program hands it over; full screen and screenshots. The canvas's
// size and the smoothed picture are the program's own rules, asked of its
// memory (platform/web/page_picture.h): the canvas stays unseen until it has
// loaded.
const WIDTH = 640;
const HEIGHT = 480;
const RING_CSS_PX = 3;  // room kept around the picture for its focus ring (page.css)
const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const context = canvas.getContext('2d', {alpha: false});
// The picture itself, pixel for pixel in the exact palette.
const picture = document.createElement('canvas');
picture.width = WIDTH;
picture.height = HEIGHT;
const pictureContext = picture.getContext('2d', {alpha: false});
const image = pictureContext.createImageData(WIDTH, HEIGHT);
let program = null;  // the runtime's module, once the program has loaded
// CSS pixels per picture pixel; 0: the largest that fits; null until the
// page's settings tell (page.js).
let fixedScale = null;
let room = {width: WIDTH, height: HEIGHT};  // the stage in device pixels
let pending = null;                         // the box of the picture handed over and not shown yet
let wiped = true;                           // the canvas holds nothing of the picture
let smoothingFrame = 0;                     // the animation frame that smooths it
let frame = 0;
let screenshots = 0;
const shown = {
  frames: 0,
  firstFrameMs: null,
  lastFrameMs: null
};

// The picture smoothed where it changed, into the canvas.
function putSmoothed() {
  const smoothed = program._SmoothPagePicture() / 4;
  const [first, last, pixels] = program.HEAP32.subarray(smoothed, smoothed + 3);
  if (first > last) return;
  const {width, height} = canvas;
  const bytes = new Uint8ClampedArray(program.HEAPU8.buffer, pixels, width * height * 4);
  context.putImageData(new ImageData(bytes, width, height), 0, 0, 0, first, width, last - first + 1);
}

function smoothNow() {
  smoothingFrame = 0;
  putSmoothed();
}

const WHOLE = {
  x: 0,
  y: 0,
  width: WIDTH,
  height: HEIGHT
};

// Both boxes, or the one there is.
function union(a, b) {
  if (a === null) return b;
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return {
    x,
    y,
    width: Math.max(a.x + a.width, b.x + b.width) - x,
    height: Math.max(a.y + a.height, b.y + b.height) - y
  };
}

// Whole scales as squares, only the box that changed; any other size
// smoothed where the picture changed, or, on a canvas that holds nothing of
// the picture yet, enlarged plainly at once and smoothed at the next frame,
// so that no frame waits for a whole picture's smoothing.
function present(changed = WHOLE) {
  const {width, height} = canvas;
  const wholeScale = width % WIDTH === 0;
  if (wiped || wholeScale) context.imageSmoothingEnabled = false;
  if (wiped) {
    context.drawImage(picture, 0, 0, width, height);
  } else if (wholeScale) {
    const scale = width / WIDTH;
    const {x, y} = changed;
    context.drawImage(
        picture, x, y, changed.width, changed.height, x * scale, y * scale, changed.width * scale,
        changed.height * scale);
  }
  if (wholeScale) {
    wiped = false;
    return;
  }
  if (!wiped) return putSmoothed();
  wiped = false;
  if (smoothingFrame === 0) smoothingFrame = requestAnimationFrame(smoothNow);
}

const scaleOf = (box) => Math.min(box.width / WIDTH, box.height / HEIGHT);

// The viewport in device pixels (with its scroll bars: the same stacked or
// not), the part of it a stacked picture may take, and the page's controls
// beside or below the stage in CSS pixels.
function layout() {
  const ratio = window.devicePixelRatio || 1;
  const {clientWidth, clientHeight} = document.documentElement;
  const viewport = {width: Math.floor(innerWidth * ratio), height: Math.floor(innerHeight * ratio)};
  const seen = {width: Math.floor(clientWidth * ratio), height: Math.floor(clientHeight * ratio)};
  if (matchMedia('(min-aspect-ratio: 4/3)').matches) {
    const bar = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--bar-width'));
    return {viewport, seen, controls: {width: bar, height: 0}};
  }
  const below = document.getElementById('bar').getBoundingClientRect().height +
      document.getElementById('keybar').getBoundingClientRect().height;
  return {viewport, seen, controls: {width: 0, height: below}};
}

// The canvas holds the picture's device pixels, placed on whole device
// pixels so the browser shows them as they are. The browser's zoom enlarges
// the controls and the ring, and the picture must not shrink for them: it is
// at least as large as with the controls' room and its ring taken in device
// pixels, as at a ratio of 1. Where the stage is too small for that, the
// picture takes the whole viewport (on the grid, to the edges if need be),
// the controls go below it and the page scrolls to them.
function fit() {
  if (fixedScale === null || program === null) return;
  const ratio = window.devicePixelRatio || 1;
  const ring = Math.ceil(RING_CSS_PX * ratio);
  const {viewport, seen, controls} = layout();
  const proof = {
    width: viewport.width - Math.ceil(controls.width) - 2 * RING_CSS_PX,
    height: viewport.height - Math.ceil(controls.height) - 2 * RING_CSS_PX
  };
  // The stage's room; once stacked, the room it would have beside the controls.
  const stageRoom = document.body.classList.contains('stacked') ?
      {width: viewport.width - controls.width * ratio, height: viewport.height - controls.height * ratio} :
      room;
  const inside = {width: stageRoom.width - 2 * ring, height: stageRoom.height - 2 * ring};
  const tight = {width: stageRoom.width - 2 * RING_CSS_PX, height: stageRoom.height - 2 * RING_CSS_PX};
  const zoomed = fixedScale === 0 && scaleOf(proof) > scaleOf(inside);
  const stacked = zoomed && scaleOf(proof) > scaleOf(tight);
  const chosen = stacked ? seen : zoomed ? proof : inside;
  const fitted =
      program._FitPageCanvas(Math.floor(chosen.width), Math.floor(chosen.height), ratio, fixedScale) / 8;
  const [width, height, unit] = program.HEAPF64.subarray(fitted, fitted + 3);
  document.body.classList.toggle('stacked', stacked);
  stage.style.height = stacked ? seen.height / ratio + 'px' : '';
  const shownRoom = stacked ? seen : room;
  const changed = canvas.width !== width || canvas.height !== height;
  if (changed) {
    canvas.width = width;  // which clears it
    canvas.height = height;
    wiped = true;
  }
  // Seen from now on, it takes the focus the page gave it when it loaded.
  const first = !canvas.hasAttribute('style');
  canvas.style.width = width / ratio + 'px';
  canvas.style.height = height / ratio + 'px';
  // On the same grid from the stage's corner.
  const offset = (gap) => Math.max(0, Math.min(Math.round(gap / 2 / unit), Math.floor(gap / unit)) * unit);
  const left = offset((shownRoom.width - width) / ratio);
  const top = offset((shownRoom.height - height) / ratio);
  canvas.style.inset = `${top}px auto auto ${left}px`;
  if (first && document.activeElement === document.body) canvas.focus();
  if (changed && shown.frames > 0) present();
}

function draw() {
  frame = 0;
  const changed = pending;
  pending = null;
  pictureContext.putImageData(image, 0, 0, changed.x, changed.y, changed.width, changed.height);
  present(changed);
  shown.frames++;
  shown.lastFrameMs = performance.now();
  if (shown.firstFrameMs === null) shown.firstFrameMs = shown.lastFrameMs;
}

// The box that changed copied at once: the program's memory may be reused
// (or freed, when it ends) before the next animation frame.
function show(rgbaBytes, changed) {
  for (let y = changed.y; y < changed.y + changed.height; y++) {
    const from = (y * WIDTH + changed.x) * 4;
    image.data.set(rgbaBytes.subarray(from, from + changed.width * 4), from);
  }
  pending = union(pending, changed);
  if (frame === 0) frame = requestAnimationFrame(draw);
}

// The picture alone; on a touch screen with its key bar.
function toggleFullscreen() {
  const whole = matchMedia('(pointer: coarse)').matches ? document.documentElement : stage;
  if (document.fullscreenElement)
    document.exitFullscreen();
  else if (whole.requestFullscreen)
    whole.requestFullscreen().catch(() => {});
}

// The picture at 640×480 in the exact palette.
function screenshot(name) {
  picture.toBlob((blob) => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = `${name}-${String(++screenshots).padStart(4, '0')}.png`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }, 'image/png');
}

// The stage's size in device pixels, told before the next paint: on
// resizing, rotation, full screen, zoom and controls coming or going.
// (Its device-pixel box is only the signal: emulated ratios leave it in CSS pixels.)
function measure() {
  const ratio = window.devicePixelRatio || 1;
  const box = stage.getBoundingClientRect();
  room = {width: Math.floor(box.width * ratio), height: Math.floor(box.height * ratio)};
  fit();
}
measure();
if (typeof ResizeObserver === 'function') {
  const observer = new ResizeObserver(measure);
  try {
    observer.observe(stage, {box: 'device-pixel-content-box'});
  } catch (error) {
    observer.observe(stage);
  }
}
// The viewport alone may change while stacked (the stage's height is fixed then).
window.addEventListener('resize', measure);

export const view = {
  show,
  toggleFullscreen,
  screenshot,
  shown,
  picture,
  // The program has loaded: the canvas takes its size.
  useProgram(module) {
    program = module;
    fit();
  },
  setScale(scale) {
    fixedScale = scale;
    fit();
  },
  get framePending() { return pending !== null;},
  focus() { canvas.focus();},
};
