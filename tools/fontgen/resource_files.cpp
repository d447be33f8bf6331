#include "tools/fontgen/resource_files.h"

#include <algorithm>

#include "platform/framebuffer.h"
#include "platform/graph/resource_format.h"

namespace rf = resource_format;

namespace {

constexpr int kFirstCharacter = 32;
constexpr int kLastCharacter = 126;

bool FitsInt8(int v) {
  return v >= -128 && v <= 127;
}

}  // namespace

Bytes MakeDriverFile(const CellFont& font) {
  Bytes modes;
  PutU16(modes, 1);
  for (int v : {2, kScreenWidth, kScreenHeight, 16}) PutU16(modes, v);
  Bytes palette;
  for (const Rgb& c : kVgaPalette)
    for (int v : {c.r, c.g, c.b}) PutU8(palette, v);
  Bytes glyphs;
  PutU16(glyphs, 256);
  PutU8(glyphs, font.width);
  PutU8(glyphs, font.height);
  glyphs.insert(glyphs.end(), font.rows.begin(), font.rows.end());
  return AssembleResourceFile(rf::kDriverMagic, {modes, palette, glyphs});
}

bool MakeStrokedFontFile(const std::vector<HersheyGlyph>& glyphs, Bytes& file, std::string& error) {
  constexpr int kCount = kLastCharacter - kFirstCharacter + 1;
  if (glyphs.size() < kCount) {
    error = "the font has fewer than " + std::to_string(kCount) + " glyphs";
    return false;
  }
  // The flat capital H gives the cap height.
  const HersheyGlyph& h = glyphs['H' - kFirstCharacter];
  int cap_top = 0, baseline = 0;
  for (const HersheyPoint& p : h.points) {
    cap_top = std::min(cap_top, p.y);
    baseline = std::max(baseline, p.y);
  }
  Bytes index, points;
  int point_count = 0;
  for (int i = 0; i < kCount; ++i) {
    const HersheyGlyph& g = glyphs[static_cast<std::size_t>(i)];
    PutU16(index, point_count);
    PutU16(index, static_cast<int>(g.points.size()));
    PutU8(index, g.left);
    PutU8(index, g.right);
    for (const HersheyPoint& p : g.points) {
      if (!FitsInt8(p.x) || !FitsInt8(p.y)) {
        error = "glyph " + std::to_string(kFirstCharacter + i) + " lies off the grid";
        return false;
      }
      PutU8(points, p.draw ? rf::kPenDraw : rf::kPenMove);
      PutU8(points, p.x);
      PutU8(points, p.y);
    }
    point_count += static_cast<int>(g.points.size());
  }
  if (point_count > 0xFFFF) {
    error = "too many points";
    return false;
  }
  Bytes metrics;
  for (int v : {kFirstCharacter, kCount, cap_top, baseline}) PutU8(metrics, v);
  file = AssembleResourceFile(rf::kStrokedFontMagic, {metrics, index, points});
  return true;
}
