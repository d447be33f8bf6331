// The picture scaled into 32-bit pixels by nearest pixel: each output pixel
// shows the picture pixel under it, so a whole scale gives sharp squares.
#pragma once

#include <array>
#include <cstdint>

#include "platform/backend/picture_fit.h"
#include "platform/core/shown_picture.h"
#include "platform/framebuffer.h"

struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitchPixels = 0;  // pixels from one row to the next
};

// The picture's rows first to last, the ones to draw anew.
struct SourceRows {
  int first = 0;
  int last = kScreenHeight - 1;
};

// Every column of every row asked for: the whole picture.
inline bool WholePicture(SourceRows rows, const RowColumns* columns) {
  return rows.first == 0 && rows.last == kScreenHeight - 1 && columns == nullptr;
}

// Fills `target` with the picture in `fit` (colours: the 16 palette colours as
// the target holds them) and `black` around it. With only some rows, only the
// output rows that show them are drawn, and the output rows they span are
// returned. With `columns` too, only the output pixels that show those
// columns of each row are drawn, and the bars are left as they are.
SourceRows ScalePicture(const Framebuffer& picture, const std::array<std::uint32_t, 16>& colours,
                        std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                        SourceRows rows = {}, const RowColumns* columns = nullptr);
