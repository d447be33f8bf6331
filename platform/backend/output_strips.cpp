#include <algorithm>

#include "platform/backend.h"

void AddDrawnSpan(OutputStrips& drawn, int y, int from, int to) {
  if (from > to) return;
  PictureRect* last = drawn.count > 0 ? &drawn.strips[static_cast<std::size_t>(drawn.count - 1)] : nullptr;
  const bool joins =
      last != nullptr && (y < last->y + OutputStrips::kStripRows || drawn.count == OutputStrips::kMostStrips);
  if (!joins) {
    drawn.strips[static_cast<std::size_t>(drawn.count++)] = {from, y, to - from + 1, 1};
    return;
  }
  const int left = std::min(last->x, from);
  const int right = std::max(last->x + last->width - 1, to);
  *last = {left, last->y, right - left + 1, y - last->y + 1};
}

long long StripPixels(const OutputStrips& drawn) {
  long long pixels = 0;
  for (int i = 0; i < drawn.count; ++i) {
    const PictureRect& strip = drawn.strips[static_cast<std::size_t>(i)];
    pixels += static_cast<long long>(strip.width) * strip.height;
  }
  return pixels;
}
