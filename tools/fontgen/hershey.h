// Reading a Hershey font in its ".jhf" text form: one record a glyph, in
// character order from 32. A record is a 5-digit number, a 3-digit count of
// coordinate pairs, then the pairs as letters relative to "R"; the first pair
// is the glyph's left and right extent, " R" lifts the pen. Long records go on
// over the following lines.
#pragma once

#include <string>
#include <vector>

struct StrokePoint {
  bool draw = false;  // false: move the pen there
  int x = 0;
  int y = 0;
};

struct StrokeGlyph {
  int left = 0;
  int right = 0;
  std::vector<StrokePoint> points;
};

bool ReadHersheyFont(const std::string& path, std::vector<StrokeGlyph>& glyphs, std::string& error);
