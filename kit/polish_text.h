// Text in the 8×8 font with the Polish letters drawn from the program's own
// glyph table: one 8-pixel cell a character.
#pragma once

#include <cstdint>

#include "kit/glyph_tables.h"
#include "platform/short_string.h"

// What a program supplies at build time: its glyph table, and whether its
// copy sets the drawing colour before it looks at an empty text.
struct PolishTextStyle {
  const GlyphTable& glyphs;
  bool colourBeforeEmptyTest;
};
extern const PolishTextStyle kProgramTextStyle;  // defined by each program

void DrawPolishText(std::int16_t x, std::int16_t y, std::int16_t colour, ShortString<255> text);
void DrawGlyph(std::uint8_t glyph, std::int16_t x, std::int16_t y, std::int16_t colour);
