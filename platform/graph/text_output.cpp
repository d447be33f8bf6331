// Text settings and OutTextXY: the driver's 8×8 font or a stroked font.
#include <algorithm>
#include <bit>

#include "platform/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/raster.h"
#include "platform/graph/stroked_font_cache.h"
#include "platform/graph/stroked_text.h"
#include "platform/screen_words.h"

namespace {

constexpr std::size_t kMaxTextBytes = 255;
constexpr std::int16_t kMaxTextSize = 10;

// The 8×8 font: size 0 and 1 draw 8×8 cells, size n cells n times as large.
// Returns the ink's box.
TextBox DrawBitmapText(const TextSettings& t, int x, int y, std::string_view text, std::uint8_t colour) {
  const int scale = std::max<int>(t.size, 1);
  const int cell = 8 * scale;
  const int width = cell * static_cast<int>(text.size());
  int left = x, top = y;
  if (t.horizontal == kCenterText) left -= width / 2;
  if (t.horizontal == kRightText) left -= width - 1;
  if (t.vertical == kCenterText) top -= cell / 2;
  if (t.vertical == kBottomText) top -= cell - 1;
  const BitmapFont& font = Graph().bitmapFont;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t* rows = &font[static_cast<std::uint8_t>(text[i]) * std::size_t{kBitmapGlyphBytes}];
    const int cell_left = left + cell * static_cast<int>(i);
    for (int r = 0; r < cell; ++r) {
      // Walk only the set bits: most rows of a glyph are empty or sparse.
      for (unsigned rest = rows[r / scale]; rest != 0; rest &= rest - 1) {
        const int bit = 7 - std::countr_zero(rest);
        for (int c = bit * scale; c < (bit + 1) * scale; ++c) PlotPixel(cell_left + c, top + r, colour);
      }
    }
  }
  return FixedPitchInkBox(left, top, cell, cell, text);
}

bool Within(std::int16_t v, std::int16_t lowest, std::int16_t highest) {
  return v >= lowest && v <= highest;
}

}  // namespace

// A stroked font that cannot be had leaves the 8×8 font in force, with the
// reason in GraphResult. Text is always horizontal: the programs never ask
// for another direction.
void SetTextStyle(std::int16_t font, std::int16_t, std::int16_t size) {
  GraphState& g = Graph();
  g.text.size = std::clamp<std::int16_t>(size, 0, kMaxTextSize);
  g.text.font = kDefaultFont;
  if (font == kDefaultFont) return;
  if (font != kTriplexFont && font != kSmallFont) {
    g.result = kGrInvalidFontNum;
    return;
  }
  std::int16_t result = kGrOk;
  if (LoadStrokedFont(font, result) == nullptr) {
    g.result = result;
    return;
  }
  g.text.font = font;
}

// A ratio with a zero or negative part is refused; the one in force stays.
void SetUserCharSize(std::int16_t mult_x, std::int16_t div_x, std::int16_t mult_y, std::int16_t div_y) {
  if (mult_x <= 0 || div_x <= 0 || mult_y <= 0 || div_y <= 0) {
    Graph().result = kGrError;
    return;
  }
  TextSettings& t = Graph().text;
  t.multX = mult_x;
  t.divX = div_x;
  t.multY = mult_y;
  t.divY = div_y;
}

void SetTextJustify(std::int16_t horizontal, std::int16_t vertical) {
  if (!Within(horizontal, kLeftText, kRightText) || !Within(vertical, kBottomText, kTopText)) {
    Graph().result = kGrError;
    return;
  }
  Graph().text.horizontal = horizontal;
  Graph().text.vertical = vertical;
}

void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text) {
  RequireGraphics();
  GraphState& g = Graph();
  text = text.substr(0, std::min(text.size(), kMaxTextBytes));
  std::int16_t result = kGrOk;
  const StrokedFont* stroked = g.text.font == kDefaultFont ? nullptr : LoadStrokedFont(g.text.font, result);
  const TextBox ink = stroked != nullptr
                          ? DrawStrokedText(*stroked, g.text.font, g.text, x, y, text, g.colour)
                          : DrawBitmapText(g.text, x, y, text, g.colour);
  KeepScreenText(ink, g.colour, text);
}
