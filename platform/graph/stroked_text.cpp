#include "platform/graph/stroked_text.h"

#include <algorithm>
#include <cmath>

#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/graph/raster.h"

namespace {

// Natural cap heights in pixels, chosen for the screens' fixed boxes: Triplex
// "KWADRYNA" fills the 190-pixel title box to 173 pixels wide and 21 high;
// Small is 8 pixels high so that "PUBLICYSTYKA", twice as wide (165 pixels),
// fits a 170-pixel tile, and its "MAGAZINE" sits below the Triplex line.
constexpr double kNaturalCapHeightPx[] = {21.0, 8.0};

struct InkSpan {
  int left = 0;  // grid units from the text's pen origin
  int right = 0;
};

// The extent justification places: from the first character's leftmost
// stroke to the last one's rightmost, so that the ink, not the side bearings,
// is centred. A blank at either end counts with its whole advance.
InkSpan MeasureInk(const StrokedFont& font, std::string_view text) {
  InkSpan span;
  int pen = 0;
  for (std::size_t n = 0; n < text.size(); ++n) {
    const StrokeGlyph* g = font.Find(static_cast<std::uint8_t>(text[n]));
    if (g == nullptr) continue;
    int lowest = g->right - g->left, highest = 0;
    for (int i = 0; i < g->count; ++i) {
      const int u = font.points[g->first + static_cast<std::size_t>(i)].x - g->left;
      lowest = std::min(lowest, u);
      highest = std::max(highest, u);
    }
    const bool inked = g->count > 0;
    if (n == 0 && inked) span.left = lowest;
    span.right = pen + (inked ? highest : g->right - g->left);
    pen += g->right - g->left;
  }
  return span;
}

double Fraction(std::int16_t justify, bool vertical) {
  if (justify == kCenterText) return 0.5;
  const bool at_far_end = vertical ? justify == kBottomText : justify == kRightText;
  return at_far_end ? 1.0 : 0.0;
}

int Pixel(double v) {
  return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6)));
}

}  // namespace

TextBox DrawStrokedText(const StrokedFont& font, std::int16_t font_number, const TextSettings& settings,
                        int x, int y, std::string_view text, std::uint8_t colour) {
  const int cap_units = font.baseline - font.capTop;
  const double natural = kNaturalCapHeightPx[font_number == kTriplexFont ? 0 : 1] / cap_units;
  const double size = std::max<int>(settings.size, 1);
  const double sx = natural * size * settings.multX / settings.divX;
  const double sy = natural * size * settings.multY / settings.divY;
  const InkSpan ink = MeasureInk(font, text);
  const double x0 = x - (ink.right - ink.left) * sx * Fraction(settings.horizontal, false);
  const double y0 = y - cap_units * sy * Fraction(settings.vertical, true);
  TextBox drawn{kScreenWidth, kScreenHeight, -1, -1};
  int pen = 0;
  for (char c : text) {
    const StrokeGlyph* g = font.Find(static_cast<std::uint8_t>(c));
    if (g == nullptr) continue;
    int last_x = 0, last_y = 0;
    for (int i = 0; i < g->count; ++i) {
      const StrokePoint& p = font.points[g->first + static_cast<std::size_t>(i)];
      const int px = Pixel(x0 + (pen + p.x - g->left - ink.left) * sx);
      const int py = Pixel(y0 + (p.y - font.capTop) * sy);
      if (p.draw) DrawLine(last_x, last_y, px, py, colour);
      drawn = {std::min(drawn.left, px), std::min(drawn.top, py), std::max(drawn.right, px),
               std::max(drawn.bottom, py)};
      last_x = px;
      last_y = py;
    }
    pen += g->right - g->left;
  }
  return drawn;
}
