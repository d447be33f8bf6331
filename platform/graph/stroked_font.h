// A stroked font as read from "trip.chr" or "litt.chr": per character a run of
// pen moves and draws on the font's grid, and its left and right extent.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graph/resource_reader.h"

struct StrokePoint {
  bool draw = false;  // false: the pen moves there without drawing
  std::int8_t x = 0;  // from the glyph's middle
  std::int8_t y = 0;  // downwards
};

struct StrokeGlyph {
  std::uint16_t first = 0;  // index of its first point
  std::uint16_t count = 0;
  std::int8_t left = 0;
  std::int8_t right = 0;
};

struct StrokedFont {
  std::uint8_t firstCharacter = 0;
  std::int8_t capTop = 0;
  std::int8_t baseline = 0;
  std::vector<StrokeGlyph> glyphs;
  std::vector<StrokePoint> points;

  // The glyph of a character, or null for one the font lacks.
  const StrokeGlyph* Find(std::uint8_t character) const {
    const int i = character - firstCharacter;
    return i >= 0 && i < static_cast<int>(glyphs.size()) ? &glyphs[static_cast<std::size_t>(i)] : nullptr;
  }
};

// Checks every length, offset and point of the file; false when damaged.
bool ReadStrokedFont(const ResourceBytes& bytes, StrokedFont& font);
