#include "platform/graph/raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/framebuffer.h"

namespace {

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {  // d > 0
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// The minor coordinate at `major` on the line from (a0, b0) to (a1, b1),
// a0 < a1, rounded to the nearest pixel: exact at both ends.
int MinorAt(int major, int a0, int b0, int a1, int b1) {
  const std::int64_t da = a1 - a0;
  const std::int64_t num = 2 * static_cast<std::int64_t>(major - a0) * (b1 - b0) + da;
  return static_cast<int>(b0 + FloorDiv(num, 2 * da));
}

void HorizontalRun(int x1, int x2, int y, std::uint8_t colour) {
  if (y < 0 || y >= kScreenHeight) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  if (x1 > x2) return;
  std::uint8_t* row = Screen().data() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
  if (std::all_of(row + x1, row + x2 + 1, [colour](std::uint8_t p) { return p == colour; })) return;
  std::fill(row + x1, row + x2 + 1, colour);
  MarkScreenChanged(y, x1, x2);
}

}  // namespace

void PlotPixel(int x, int y, std::uint8_t colour) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  std::uint8_t& pixel = Screen()[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)];
  if (pixel == colour) return;
  pixel = colour;
  MarkScreenChanged(y, x, x);
}

void DrawLine(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  if (y1 == y2) return HorizontalRun(x1, x2, y1, colour);
  const bool x_major = std::abs(static_cast<long>(x2) - x1) >= std::abs(static_cast<long>(y2) - y1);
  if (x_major) {
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    const int last = std::min(x2, kScreenWidth - 1);
    for (int x = std::max(x1, 0); x <= last; ++x) PlotPixel(x, MinorAt(x, x1, y1, x2, y2), colour);
  } else {
    if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
    const int last = std::min(y2, kScreenHeight - 1);
    for (int y = std::max(y1, 0); y <= last; ++y) PlotPixel(MinorAt(y, y1, x1, y2, x2), y, colour);
  }
}
