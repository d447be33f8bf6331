// The library's pixels and lines, and the drawing colour.
#include <algorithm>
#include <cstdlib>

#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/raster.h"
#include "platform/machine/drawing_time.h"
#include "platform/screen_words.h"

std::int16_t GetMaxX() {
  return kScreenWidth - 1;
}
std::int16_t GetMaxY() {
  return kScreenHeight - 1;
}

// Colours are palette indices of 16 colours; higher bits are dropped as the
// display would.
void SetColor(std::int16_t colour) {
  Graph().colour = static_cast<std::uint8_t>(colour & 15);
}
std::int16_t GetColor() {
  return Graph().colour;
}

void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  RequireGraphics();
  DrawLine(x1, y1, x2, y2, Graph().colour);
  ForgetScreenTextsOnLine(x1, y1, x2, y2);
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  ChargeLine(static_cast<std::uint64_t>(std::max(dx, dy) + 1));
}

void PutPixel(std::int16_t x, std::int16_t y, std::int16_t colour) {
  RequireGraphics();
  PlotPixel(x, y, static_cast<std::uint8_t>(colour & 15));
  ForgetScreenTextsIn({x, y, x, y});
}

// Lines are always solid and one pixel wide, the only style the programs ask for.
void SetLineStyle(std::int16_t, std::uint16_t, std::int16_t) {}
