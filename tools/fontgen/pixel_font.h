// Rasterising a pixel font (a TrueType font whose outlines are whole pixels)
// into fixed cells for the 256 characters of the PC character set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CellFont {
  int width = 0;   // pixels, at most 8: one byte a row
  int height = 0;  // rows a character
  // Row r of character c at rows[c * height + r]; bit 7 is the leftmost pixel.
  std::vector<std::uint8_t> rows;
};

// Renders every code page 437 character of `ttf_path` at `pixel_size` into
// cells of width × height, baseline placed by the font's ascender. On failure
// returns false with `error` saying why.
bool RasteriseCp437(const std::string& ttf_path, int pixel_size, int width, int height, CellFont& font,
                    std::string& error);

// Prints characters as "#" and "." rows, to check the glyphs' placement.
void PrintCells(const CellFont& font, const std::vector<std::uint8_t>& characters);
