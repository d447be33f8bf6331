#include "kit/polish_text.h"

#include <string_view>

#include "platform/graph.h"
#include "platform/screen_words.h"

namespace {
constinit PolishTextStyle g_current_style = kReaderTextStyle;
}  // namespace

void UsePolishTextStyle(const PolishTextStyle& style) {
  g_current_style = style;
}

void DrawPolishText(std::int16_t x, std::int16_t y, std::int16_t colour, ShortString<255> text) {
  if (g_current_style.colourBeforeEmptyTest) SetColor(colour);
  if (text.Empty()) return;
  BeginOneScreenText();
  for (std::size_t i = 0; i < text.Size(); ++i) {
    const std::uint8_t glyph = GlyphNumber(text.At(i));
    SetColor(colour);
    const auto cell_x = static_cast<std::int16_t>(x + 8 * static_cast<int>(i));
    if (glyph != 0) {
      DrawGlyph(glyph, cell_x, y, colour);
    } else {
      OutTextXY(cell_x, y, std::string_view(&text.text[i], 1));
    }
  }
  EndOneScreenText(FixedPitchInkBox(x, y, 8, 8, text.View()), static_cast<std::uint8_t>(colour & 15),
                   text.View());
}

void DrawGlyph(std::uint8_t glyph, std::int16_t x, std::int16_t y, std::int16_t colour) {
  const Glyph& rows = (*g_current_style.glyphs)[glyph - 1];
  for (int r = 0; r < 8; ++r) {
    for (int k = 0; k < 8; ++k) {
      if ((rows[r] & (0x80 >> k)) != 0)
        PutPixel(static_cast<std::int16_t>(x + k), static_cast<std::int16_t>(y + r), colour);
    }
  }
}
