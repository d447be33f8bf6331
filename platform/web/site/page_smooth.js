// The picture at a size between whole scales, sharp, the window's way
// (platform/window/smooth_picture.cpp): as if enlarged by the smallest whole
// scale at least as large, then smoothed down (bilinear) to the exact size,
// so an output pixel blends at most the two picture pixels on either side of
// an edge, each way. (The browser's own smoothing reaches farther.)
'use strict';

const kwadrynaSmooth = (() => {
  let size = {width: 0, height: 0};
  let columns = null;
  let lines = null;
  let wide = [null, null];  // two picture rows widened to the output's width
  let wideRow = [-1, -1];   // which picture row each holds

  // One output pixel's place along an axis: the two picture pixels it blends
  // and how much of the second (0 to 256).
  function axisBlends(output, source, scale) {
    const blends = {first: new Uint16Array(output), second: new Uint16Array(output), weight: new Uint16Array(output)};
    const enlarged = source * scale;
    for (let i = 0; i < output; i++) {
      // The centre of output pixel i in enlarged pixels, minus a half, times 2·output.
      const twice = (2 * i + 1) * enlarged - output;
      const e0 = twice < 0 ? 0 : Math.floor(twice / (2 * output));
      const e1 = Math.min(e0 + 1, enlarged - 1);
      const part = twice < 0 ? 0 : twice - e0 * 2 * output;
      blends.first[i] = Math.floor(e0 / scale);
      blends.second[i] = Math.floor(e1 / scale);
      blends.weight[i] = blends.first[i] === blends.second[i] ? 0 : Math.floor((part * 256 + output) / (2 * output));
    }
    return blends;
  }

  // Each of the four bytes of a and b mixed, `weight` of 256 of b.
  function mix(a, b, weight) {
    if (a === b) return a;
    const keep = 256 - weight;
    const even = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight + 0x800080) >>> 8) & 0xFF00FF;
    const odd = ((((a >>> 8) & 0xFF00FF) * keep + ((b >>> 8) & 0xFF00FF) * weight + 0x800080) >>> 8) & 0xFF00FF;
    return even | (odd << 8);
  }

  function widened(picture, row, width) {
    for (let slot = 0; slot < 2; slot++) if (wideRow[slot] === row) return wide[slot];
    // Rows are asked for in order: the older one makes room.
    const slot = wideRow[0] < wideRow[1] ? 0 : 1;
    const out = wide[slot];
    const start = row * 640;
    for (let x = 0; x < width; x++) {
      out[x] = mix(picture[start + columns.first[x]], picture[start + columns.second[x]], columns.weight[x]);
    }
    wideRow[slot] = row;
    return out;
  }

  // Fills output rows from to to - 1 of `out` (width × height pixels, as
  // 32-bit RGBA) from the 640×480 `picture` (the same); with `changed` (a
  // flag for each picture row), only those that show a changed row. The
  // output rows drawn, first and last (none when the first is past the last).
  function smooth(picture, out, width, height, from, to, changed = null) {
    const scale = Math.max(Math.ceil(width / 640), 1);
    if (size.width !== width || size.height !== height) {
      size = {width, height};
      columns = axisBlends(width, 640, scale);
      lines = axisBlends(height, 480, scale);
      wide = [new Uint32Array(width), new Uint32Array(width)];
    }
    wideRow = [-1, -1];
    let first = to;
    let last = from - 1;
    for (let y = from; y < to; y++) {
      const row = lines.first[y];
      const next = lines.second[y];
      if (changed !== null && !changed[row] && !changed[next]) continue;
      first = Math.min(first, y);
      last = y;
      const top = widened(picture, row, width);
      const start = y * width;
      const weight = lines.weight[y];
      if (weight === 0) {
        out.set(top, start);
        continue;
      }
      const bottom = widened(picture, next, width);
      for (let x = 0; x < width; x++) out[start + x] = mix(top[x], bottom[x], weight);
    }
    return {first, last};
  }

  return {smooth};
})();
