// Reading a Hershey font in its ".jhf" text form: one record a glyph, in
// character order from 32. A record is a 5-digit number, a 3-digit count of
// coordinate pairs, then the pairs as letters relative to "R"; the first pair
// is the glyph's left and right extent, " R" lifts the pen. Long records go on
// over the following lines.
#pragma once

#include <string>
#include <vector>

struct HersheyPoint {
  bool draw = false;  // false: move the pen there
  int x = 0;
  int y = 0;
};

struct HersheyGlyph {
  int left = 0;
  int right = 0;
  std::vector<HersheyPoint> points;
};

bool ReadHersheyFont(const std::string& path, std::vector<HersheyGlyph>& glyphs, std::string& error);
