// The walk over a target's output rows that both ways of scaling share: the
// bars above and below, the bars beside a drawn row, which rows were drawn
// and in which strips.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/backend.h"

// Output pixels `from` to `to` of a row; none when to < from.
struct OutputSpan {
  int from = 0;
  int to = -1;
};

// `draw_row(y, out)` draws output row y inside `fit` (out: its first pixel in
// `fit`) and returns the pixels it drew, counted from `out`. Rows outside
// `fit` are blackened only when the whole picture is asked for; the bars
// beside a drawn row whenever no `columns` are given. With `drawn`, what was
// drawn is added to its strips.
template <typename DrawRow>
SourceRows DrawOutputRows(std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                          SourceRows rows, const RowColumns* columns, OutputStrips* drawn,
                          DrawRow&& draw_row) {
  const bool whole = WholePicture(rows, columns);
  SourceRows drawn_rows{target.height, -1};
  for (int y = 0; y < target.height; ++y) {
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitchPixels;
    if (y < fit.y || y >= fit.y + fit.height) {
      if (whole) std::fill(row, row + target.width, black);
      continue;
    }
    const OutputSpan span = draw_row(y, row + fit.x);
    if (span.from > span.to) continue;
    drawn_rows.first = std::min(drawn_rows.first, y);
    drawn_rows.last = y;
    if (columns == nullptr) {
      std::fill(row, row + fit.x, black);
      std::fill(row + fit.x + fit.width, row + target.width, black);
      if (drawn != nullptr && !whole) AddDrawnSpan(*drawn, y, 0, target.width - 1);
    } else if (drawn != nullptr) {
      AddDrawnSpan(*drawn, y, fit.x + span.from, fit.x + span.to);
    }
  }
  if (whole) {
    drawn_rows = {0, target.height - 1};
    if (drawn != nullptr) *drawn = OutputStrips{};
    if (drawn != nullptr && target.height > 0) {
      drawn->strips[0] = {0, 0, target.width, target.height};
      drawn->count = 1;
    }
  }
  return drawn_rows;
}
