#include "platform/graph/stroked_font.h"

namespace rf = resource_format;

namespace {

bool ReadMetrics(const ResourceBytes& b, const Section& s, StrokedFont& font, std::size_t& glyph_count) {
  if (s.length != rf::kMetricsBytes) return false;
  font.firstCharacter = b[s.offset];
  glyph_count = b[s.offset + 1];
  font.capTop = I8At(b, s.offset + 2);
  font.baseline = I8At(b, s.offset + 3);
  return glyph_count > 0 && font.firstCharacter + glyph_count <= 256 && font.capTop < font.baseline;
}

bool ReadPoints(const ResourceBytes& b, const Section& s, StrokedFont& font) {
  if (s.length % rf::kPointBytes != 0) return false;
  for (std::size_t at = s.offset; at < s.offset + s.length; at += rf::kPointBytes) {
    if (b[at] != rf::kPenMove && b[at] != rf::kPenDraw) return false;
    font.points.push_back({b[at] == rf::kPenDraw, I8At(b, at + 1), I8At(b, at + 2)});
  }
  return true;
}

bool ReadGlyphs(const ResourceBytes& b, const Section& s, std::size_t count, StrokedFont& font) {
  if (s.length != count * rf::kGlyphEntryBytes) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = s.offset + i * rf::kGlyphEntryBytes;
    const StrokeGlyph g{U16At(b, at), U16At(b, at + 2), I8At(b, at + 4), I8At(b, at + 5)};
    if (g.left > g.right || std::size_t{g.first} + g.count > font.points.size()) return false;
    if (g.count > 0 && font.points[g.first].draw) return false;  // a stroke must start somewhere
    font.glyphs.push_back(g);
  }
  return true;
}

}  // namespace

bool ReadStrokedFont(const ResourceBytes& bytes, StrokedFont& font) {
  font = StrokedFont{};
  Sections s;
  std::size_t glyph_count = 0;
  const bool ok = ReadSections(bytes, rf::kStrokedFontMagic, s) &&
                  ReadMetrics(bytes, s[rf::kMetricsSection], font, glyph_count) &&
                  ReadPoints(bytes, s[rf::kPointsSection], font) &&
                  ReadGlyphs(bytes, s[rf::kGlyphsSection], glyph_count, font);
  if (!ok) font = StrokedFont{};
  return ok;
}
