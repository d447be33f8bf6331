#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/backend/output_rows.h"

namespace {

// A whole scale: each picture pixel repeated, the scale known to the
// compiler so that the repeats become plain stores.
template <int kScale>
void RepeatPixels(const std::uint8_t* source, int count, const std::array<std::uint32_t, 16>& colours,
                  std::uint32_t* out) {
  for (int column = 0; column < count; ++column, out += kScale) {
    const std::uint32_t colour = colours[source[column] & 15];
    for (int k = 0; k < kScale; ++k) out[k] = colour;
  }
}

// The first output pixel of `width` that shows picture column `column`.
int FirstOutputOf(int column, int width) {
  return (column * width + kScreenWidth - 1) / kScreenWidth;
}

// The output pixels of a row `width` wide that show the columns of `span`.
OutputSpan OutputOf(SourceColumns span, int width) {
  return {FirstOutputOf(span.first, width), std::min(width, FirstOutputOf(span.last + 1, width)) - 1};
}

// The output pixels of one row that show `span` of one picture row: the
// picture's columns stepped through without a division per pixel.
void ScaleRow(const std::uint8_t* source, const std::array<std::uint32_t, 16>& colours, std::uint32_t* out,
              int width, SourceColumns span) {
  if (width % kScreenWidth == 0) {
    const int scale = width / kScreenWidth;
    const int count = span.last - span.first + 1;
    source += span.first;
    out += span.first * scale;
    if (scale == 1) return RepeatPixels<1>(source, count, colours, out);
    if (scale == 2) return RepeatPixels<2>(source, count, colours, out);
    if (scale == 3) return RepeatPixels<3>(source, count, colours, out);
    for (int column = 0; column < count; ++column, out += scale)
      std::fill(out, out + scale, colours[source[column] & 15]);
    return;
  }
  const OutputSpan pixels = OutputOf(span, width);
  int column = pixels.from * kScreenWidth / width;
  int step = pixels.from * kScreenWidth - column * width;
  for (int x = pixels.from; x <= pixels.to; ++x) {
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
                        SourceRows rows, const RowColumns* columns, OutputStrips* drawn) {
  int shown_row = -1;
  return DrawOutputRows(black, fit, target, rows, columns, drawn, [&](int y, std::uint32_t* out) {
    const int source_row = (y - fit.y) * kScreenHeight / fit.height;
    if (source_row < rows.first || source_row > rows.last) return OutputSpan{};
    const SourceColumns span =
        columns != nullptr ? (*columns)[static_cast<std::size_t>(source_row)] : SourceColumns{};
    if (span.first > span.last) return OutputSpan{};
    const OutputSpan pixels = OutputOf(span, fit.width);
    if (source_row == shown_row) {
      // The same picture row again: copy the output row above.
      if (pixels.from <= pixels.to)
        std::memcpy(out + pixels.from, out - target.pitchPixels + pixels.from,
                    static_cast<std::size_t>(pixels.to - pixels.from + 1) * 4);
      return pixels;
    }
    ScaleRow(&picture[static_cast<std::size_t>(source_row * kScreenWidth)], colours, out, fit.width, span);
    shown_row = source_row;
    return pixels;
  });
}
