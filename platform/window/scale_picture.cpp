#include "platform/window/scale_picture.h"

#include <algorithm>
#include <cstring>

namespace {

void FillRow(std::uint32_t* row, int count, std::uint32_t value) {
  std::fill(row, row + count, value);
}

// A whole scale: each picture pixel repeated, the scale known to the
// compiler so that the repeats become plain stores.
template <int kScale>
void RepeatPixels(const std::uint8_t* source, const std::array<std::uint32_t, 16>& colours,
                  std::uint32_t* out) {
  for (int column = 0; column < kScreenWidth; ++column, out += kScale) {
    const std::uint32_t colour = colours[source[column] & 15];
    for (int k = 0; k < kScale; ++k) out[k] = colour;
  }
}

// One output row from one picture row: the picture's columns stepped through
// without a division per pixel.
void ScaleRow(const std::uint8_t* source, const std::array<std::uint32_t, 16>& colours, std::uint32_t* out,
              int width) {
  if (width % kScreenWidth == 0) {
    const int scale = width / kScreenWidth;
    if (scale == 1) return RepeatPixels<1>(source, colours, out);
    if (scale == 2) return RepeatPixels<2>(source, colours, out);
    if (scale == 3) return RepeatPixels<3>(source, colours, out);
    for (int column = 0; column < kScreenWidth; ++column, out += scale)
      std::fill(out, out + scale, colours[source[column] & 15]);
    return;
  }
  int column = 0;
  int step = 0;
  for (int x = 0; x < width; ++x) {
    out[x] = colours[source[column] & 15];
    step += kScreenWidth;
    while (step >= width) {
      step -= width;
      ++column;
    }
  }
}

}  // namespace

SourceRows ScalePicture(const Framebuffer& picture, const std::array<std::uint32_t, 16>& colours,
                        std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                        SourceRows rows) {
  const bool whole = rows.first == 0 && rows.last == kScreenHeight - 1;
  SourceRows drawn{target.height, -1};
  int shown_row = -1;
  for (int y = 0; y < target.height; ++y) {
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch_pixels;
    if (y < fit.y || y >= fit.y + fit.height) {
      if (whole) FillRow(row, target.width, black);
      continue;
    }
    const int source_row = (y - fit.y) * kScreenHeight / fit.height;
    if (source_row < rows.first || source_row > rows.last) continue;
    drawn.first = std::min(drawn.first, y);
    drawn.last = y;
    FillRow(row, fit.x, black);
    FillRow(row + fit.x + fit.width, target.width - fit.x - fit.width, black);
    if (source_row == shown_row) {
      // The same picture row again: copy the output row above.
      std::memcpy(row + fit.x, row - target.pitch_pixels + fit.x, static_cast<std::size_t>(fit.width) * 4);
      continue;
    }
    ScaleRow(&picture[static_cast<std::size_t>(source_row * kScreenWidth)], colours, row + fit.x, fit.width);
    shown_row = source_row;
  }
  if (whole) drawn = {0, target.height - 1};
  return drawn;
}
