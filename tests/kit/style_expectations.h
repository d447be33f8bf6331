// What a program's own copy of the Polish text must draw; each style
// executable defines kStyleExpectations for the style it links.
#pragma once

#include <cstdint>
#include <span>

struct GlyphRowCase {
  char letter;         // Mazovia byte
  int row;             // from 1
  const char* pixels;  // "#" set, "." untouched
};

struct StyleExpectations {
  std::span<const GlyphRowCase> rows;
  // The drawing colour after SetColor(3) and an empty text in colour 12.
  std::int16_t colourAfterEmptyText;
};

extern const StyleExpectations kStyleExpectations;
