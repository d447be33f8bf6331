// Reading back what a headless run wrote: PNG snapshots and text snapshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngPicture {
  bool ok = false;  // false: missing or not an 8-bit palette PNG
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // palette index of each pixel, rows top first
  std::vector<std::uint8_t> rgb;      // the palette, 3 bytes an entry
  std::uint8_t At(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
};

PngPicture ReadPngPicture(const std::string& path);

// A rectangle of the screen, both ends included.
struct Area {
  int x0, y0, x1, y1;
};
inline constexpr Area kWholeScreen = {0, 0, 639, 479};

// Pixels that differ between two pictures inside `area`; -1 when one is missing.
int DifferingPixels(const PngPicture& a, const PngPicture& b, Area area);

// A text snapshot's lines (without their line ends); empty when missing.
std::vector<std::string> ReadTextLines(const std::string& path);
