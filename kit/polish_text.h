// Text in the 8×8 font with the Polish letters drawn from a glyph table of
// the kit: one 8-pixel cell a character.
#pragma once

#include <cstdint>

#include "kit/glyph_tables.h"
#include "platform/short_string.h"

// How a program's copy of the text draws: its glyph table, and whether it
// sets the drawing colour before it looks at an empty text.
struct PolishTextStyle {
  const GlyphTable* glyphs;
  bool colourBeforeEmptyTest;
};

inline constexpr PolishTextStyle kReaderTextStyle{&kReaderGlyphs, false};
// Kartolist's copy sets the colour even for an empty text.
inline constexpr PolishTextStyle kKartolistTextStyle{&kKartolistGlyphs, true};

// The style every later DrawPolishText draws in: each program chooses its own
// once, at its start. Until one is chosen, the reader's.
void UsePolishTextStyle(const PolishTextStyle& style);

void DrawPolishText(std::int16_t x, std::int16_t y, std::int16_t colour, ShortString<255> text);
void DrawGlyph(std::uint8_t glyph, std::int16_t x, std::int16_t y, std::int16_t colour);
