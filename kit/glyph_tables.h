// The built-in glyphs of the eighteen Polish letters, 8×8 each, and the map
// from a Mazovia byte to its glyph number (1 to 18; 0 for every other byte).
#pragma once

#include <array>
#include <cstdint>

// One glyph: eight rows, top first; bit 7 of a row is its leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;
using GlyphTable = std::array<Glyph, 18>;  // glyph n at index n - 1

extern const GlyphTable kReaderGlyphs;
extern const GlyphTable kKartolistGlyphs;

std::uint8_t GlyphNumber(std::uint8_t mazovia_byte);
