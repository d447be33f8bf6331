// The page's picture: the program's 640×480 picture shown in the canvas at
// the largest 4:3 size the stage holds, sharp the window's way (whole scales
// as squares, any other size smoothed by page_smooth.js, at first enlarged
// plainly and smoothed over the next frames), shown at the next animation
// frame after the program hands it over; full screen and screenshots.
'use strict';

const kwadrynaView = (() => {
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
  const pixels = new Uint32Array(image.data.buffer);
  let smoothed = null;  // the picture at a size between whole scales
  let smoothedRows = 0;  // its first rows that hold the picture last shown, smoothed
  let smoothingFrame = 0;  // the animation frame that smooths the rows below them
  const SMOOTHING_MS_A_FRAME = 3;
  const SMOOTHED_ROWS_AT_ONCE = 16;
  const previous = new Uint32Array(WIDTH * HEIGHT);  // the picture smoothed last
  const changedRows = new Uint8Array(HEIGHT);
  let wiped = true;  // the canvas holds nothing of the picture
  // CSS pixels per picture pixel; 0: the largest that fits; null until the
  // page's settings tell (page.js), the canvas unseen till then so that it
  // is not shown at one size and then at another.
  let fixedScale = null;
  let room = {width: WIDTH, height: HEIGHT};  // the stage in device pixels
  let pending = false;  // a picture was handed over and not shown yet
  let frame = 0;
  let screenshots = 0;
  const shown = {frames: 0, firstFrameMs: null, lastFrameMs: null};

  // The smallest length that is whole both in CSS and in device pixels (1
  // and 3 at a ratio of 3, 4 and 5 at 1.25); device pixels alone at a ratio
  // that has none small.
  function gridUnit(ratio) {
    for (let css = 1; css <= 8; css++) {
      const device = Math.round(ratio * css);
      if (device > 0 && Math.abs(ratio * css - device) < 0.001) return {css, device};
    }
    return {css: 1 / ratio, device: 1};
  }

  // The picture's size in device pixels: the largest 4:3 size within the
  // room (its width a multiple of 4, as the window's), or a fixed whole
  // scale, at most the largest that fits.
  function pictureSize(ratio, ring) {
    const width = room.width - 2 * ring;
    const height = room.height - 2 * ring;
    const fitting = Math.floor(Math.min(width / WIDTH, height / HEIGHT) / ratio);
    const scale = Math.min(fixedScale, fitting);
    if (scale >= 1) {
      const devicePixels = Math.max(1, Math.round(scale * ratio));
      return {width: WIDTH * devicePixels, height: HEIGHT * devicePixels};
    }
    // Its sides whole device and CSS pixels both: the browser resamples a
    // canvas of a fractional size.
    const step = 4 * gridUnit(ratio).device;
    const largest = Math.max(step, Math.floor(Math.min(width, height * WIDTH / HEIGHT) / step) * step);
    return {width: largest, height: largest * HEIGHT / WIDTH};
  }

  // The canvas holds the picture's device pixels, placed on whole device
  // pixels so the browser shows them as they are.
  function fit() {
    if (fixedScale === null) return;
    const ratio = window.devicePixelRatio || 1;
    const ring = Math.ceil(RING_CSS_PX * ratio);
    const size = pictureSize(ratio, ring);
    const changed = canvas.width !== size.width || canvas.height !== size.height;
    if (changed) {
      canvas.width = size.width;  // which clears it
      canvas.height = size.height;
      wiped = true;
    }
    canvas.style.width = size.width / ratio + 'px';
    canvas.style.height = size.height / ratio + 'px';
    // On the same grid from the stage's corner.
    const unit = gridUnit(ratio).css;
    const offset = (gap) => Math.max(0, Math.min(Math.round(gap / 2 / unit), Math.floor(gap / unit)) * unit);
    const left = offset((room.width - size.width) / ratio);
    const top = offset((room.height - size.height) / ratio);
    canvas.style.inset = `${top}px auto auto ${left}px`;
    if (changed && shown.frames > 0) present();
  }

  // Whether each picture row differs from the picture smoothed last, which
  // it becomes.
  function markChangedRows() {
    for (let row = 0; row < HEIGHT; row++) {
      const start = row * WIDTH;
      let same = true;
      for (let x = start; x < start + WIDTH && same; x++) same = pixels[x] === previous[x];
      changedRows[row] = same ? 0 : 1;
    }
    previous.set(pixels);
  }

  const smoothing = () => canvas.width % WIDTH !== 0 && smoothed !== null &&
                          smoothed.width === canvas.width && smoothed.height === canvas.height;

  // The rows below those smoothed so far enlarged plainly, pixels as squares
  // of uneven sizes: sharp at once, smoothed over the next frames.
  function enlargeRest() {
    const {width, height} = canvas;
    const sourceTop = smoothedRows * HEIGHT / height;
    context.imageSmoothingEnabled = false;
    context.drawImage(picture, 0, sourceTop, WIDTH, HEIGHT - sourceTop, 0, smoothedRows, width, height - smoothedRows);
    if (smoothingFrame === 0) smoothingFrame = requestAnimationFrame(smoothMore);
  }

  // Smooths the next rows, a few milliseconds' worth a frame, so that no
  // frame waits long for a whole picture's smoothing.
  function smoothMore() {
    smoothingFrame = 0;
    if (!smoothing()) return;
    const {width, height} = canvas;
    const out = new Uint32Array(smoothed.data.buffer);
    const from = smoothedRows;
    const end = performance.now() + SMOOTHING_MS_A_FRAME;
    while (smoothedRows < height && performance.now() < end) {
      const to = Math.min(height, smoothedRows + SMOOTHED_ROWS_AT_ONCE);
      kwadrynaSmooth.smooth(previous, out, width, height, smoothedRows, to);
      smoothedRows = to;
    }
    context.putImageData(smoothed, 0, 0, 0, from, width, smoothedRows - from);
    if (smoothedRows < height) smoothingFrame = requestAnimationFrame(smoothMore);
  }

  function present() {
    const {width, height} = canvas;
    if (width % WIDTH === 0) {
      context.imageSmoothingEnabled = false;
      context.drawImage(picture, 0, 0, width, height);
      return;
    }
    if (smoothed === null || smoothed.width !== width || smoothed.height !== height) {
      smoothed = context.createImageData(width, height);
      smoothedRows = 0;
    }
    if (wiped) smoothedRows = 0;
    wiped = false;
    markChangedRows();
    // The rows smoothed already only where they changed: a key moving a
    // highlight costs little.
    const rows = kwadrynaSmooth.smooth(previous, new Uint32Array(smoothed.data.buffer), width, height, 0,
                                       smoothedRows, changedRows);
    if (rows.first <= rows.last)
      context.putImageData(smoothed, 0, 0, 0, rows.first, width, rows.last - rows.first + 1);
    if (smoothedRows < height) enlargeRest();
  }

  function draw() {
    frame = 0;
    pending = false;
    pictureContext.putImageData(image, 0, 0);
    present();
    shown.frames++;
    shown.lastFrameMs = performance.now();
    if (shown.firstFrameMs === null) shown.firstFrameMs = shown.lastFrameMs;
  }

  // Copied at once: the program's memory may be reused (or freed, when it
  // ends) before the next animation frame.
  function show(rgbaBytes) {
    image.data.set(rgbaBytes);
    pending = true;
    if (frame === 0) frame = requestAnimationFrame(draw);
  }

  // The picture alone; on a touch screen with its key bar.
  function toggleFullscreen() {
    const whole = matchMedia('(pointer: coarse)').matches ? document.documentElement : stage;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (whole.requestFullscreen) whole.requestFullscreen().catch(() => {});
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
  } else {
    window.addEventListener('resize', measure);
  }

  return {
    show,
    toggleFullscreen,
    screenshot,
    shown,
    picture,
    setScale(scale) { fixedScale = scale; fit(); },
    get framePending() { return pending || smoothingFrame !== 0; },
    focus() { canvas.focus(); },
  };
})();
