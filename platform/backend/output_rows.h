// The walk over a target's output rows that both ways of scaling share: the
// bars above and below, the bars beside a drawn row, and which rows were drawn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/backend.h"

// `draw_row(y, out)` draws output row y inside `fit` (out: its first pixel in
// `fit`) and says whether it drew anything. Rows outside `fit` are blackened
// only when the whole picture is asked for; the bars beside a drawn row
// whenever no `columns` are given.
template <typename DrawRow>
SourceRows DrawOutputRows(std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                          SourceRows rows, const RowColumns* columns, DrawRow&& draw_row) {
  const bool whole = WholePicture(rows, columns);
  SourceRows drawn{target.height, -1};
  for (int y = 0; y < target.height; ++y) {
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitchPixels;
    if (y < fit.y || y >= fit.y + fit.height) {
      if (whole) std::fill(row, row + target.width, black);
      continue;
    }
    if (!draw_row(y, row + fit.x)) continue;
    drawn.first = std::min(drawn.first, y);
    drawn.last = y;
    if (columns == nullptr) {
      std::fill(row, row + fit.x, black);
      std::fill(row + fit.x + fit.width, row + target.width, black);
    }
  }
  if (whole) drawn = {0, target.height - 1};
  return drawn;
}
