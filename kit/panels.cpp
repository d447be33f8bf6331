#include "kit/panels.h"

#include "platform/graph.h"

namespace {
constexpr std::int16_t kBlack = 0;
constexpr std::int16_t kBlue = 1;
constexpr std::int16_t kLightBlue = 9;
}  // namespace

void DrawBevelFrame(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, bool sunken) {
  const std::int16_t first = sunken ? kBlack : kLightBlue;
  const std::int16_t second = sunken ? kLightBlue : kBlack;
  const auto right = static_cast<std::int16_t>(x + width);
  const auto bottom = static_cast<std::int16_t>(y + height);
  SetColor(first);
  Line(x, bottom, x, y);
  Line(x, y, right, y);
  SetColor(second);
  Line(right, y, right, bottom);
  Line(right, bottom, x, bottom);
}

void DrawBevelFrames(std::span<const BevelFrame> frames) {
  for (const BevelFrame& f : frames) DrawBevelFrame(f.x, f.y, f.width, f.height, f.sunken);
}

void StripedFill(std::int16_t y1, std::int16_t y2, std::int16_t x1, std::int16_t x2) {
  for (int r = y1; r <= y2; ++r) {
    SetColor(r % 2 == 0 ? kBlue : kBlack);
    Line(x1, static_cast<std::int16_t>(r), x2, static_cast<std::int16_t>(r));
  }
}
