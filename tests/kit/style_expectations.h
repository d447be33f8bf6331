// What each program's own copy of the Polish text must draw.
#pragma once

#include <cstdint>
#include <span>

#include "kit/polish_text.h"

struct GlyphRowCase {
  char letter;         // Mazovia byte
  int row;             // from 1
  const char* pixels;  // "#" set, "." untouched
};

struct StyleExpectations {
  const char* name;
  const PolishTextStyle* style;
  std::span<const GlyphRowCase> rows;
  // The drawing colour after SetColor(3) and an empty text in colour 12.
  std::int16_t colourAfterEmptyText;
};

extern const StyleExpectations kReaderStyleExpectations;
extern const StyleExpectations kKartolistStyleExpectations;
