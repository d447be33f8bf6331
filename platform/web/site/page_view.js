// The page's picture: the program's 640×480 picture in a canvas, scaled by a
// whole number of device pixels to fit the page (4:3, sharp, centred on
// black), shown at the next animation frame after the program hands it over;
// full screen and screenshots.
'use strict';

const kwadrynaView = (() => {
  const WIDTH = 640;
  const HEIGHT = 480;
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const context = canvas.getContext('2d', {alpha: false});
  const image = context.createImageData(WIDTH, HEIGHT);
  let fixedScale = 0;  // 0: the largest that fits
  let pending = false;  // a picture was handed over and not shown yet
  let frame = 0;
  let screenshots = 0;
  const shown = {frames: 0, firstFrameMs: null, lastFrameMs: null};

  // Whole device pixels per picture pixel; a page too small for one gets the
  // largest 4:3 size that fits.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(stage.clientWidth * ratio / WIDTH, stage.clientHeight * ratio / HEIGHT);
    let devicePixels = fixedScale > 0 ? Math.max(1, Math.round(fixedScale * ratio)) : Math.floor(room);
    if (devicePixels < 1) devicePixels = room;
    canvas.style.width = WIDTH * devicePixels / ratio + 'px';
    canvas.style.height = HEIGHT * devicePixels / ratio + 'px';
  }

  function draw() {
    frame = 0;
    pending = false;
    context.putImageData(image, 0, 0);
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

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  }

  // The canvas holds the picture at 640×480 in the exact palette.
  function screenshot(name) {
    canvas.toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = `${name}-${String(++screenshots).padStart(4, '0')}.png`;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }, 'image/png');
  }

  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  return {
    show,
    fit,
    toggleFullscreen,
    screenshot,
    shown,
    setScale(scale) { fixedScale = scale; fit(); },
    get framePending() { return pending; },
    focus() { canvas.focus(); },
  };
})();
