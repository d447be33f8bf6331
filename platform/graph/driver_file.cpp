#include "platform/graph/driver_file.h"

#include "platform/framebuffer.h"

namespace rf = resource_format;

namespace {

bool ModesValid(const ResourceBytes& b, const Section& s) {
  return s.length >= 2 && s.length == 2 + rf::kModeEntryBytes * U16At(b, s.offset);
}

bool HasScreenMode(const ResourceBytes& b, const Section& s, std::int16_t mode) {
  const int count = U16At(b, s.offset);
  for (int i = 0; i < count; ++i) {
    const std::size_t at = s.offset + 2 + rf::kModeEntryBytes * static_cast<std::size_t>(i);
    if (U16At(b, at) == static_cast<std::uint16_t>(mode))
      return U16At(b, at + 2) == kScreenWidth && U16At(b, at + 4) == kScreenHeight && U16At(b, at + 6) == 16;
  }
  return false;
}

bool FontValid(const ResourceBytes& b, const Section& s) {
  return s.length == rf::kFontHeaderBytes + 256 * kBitmapGlyphBytes && U16At(b, s.offset) == 256 &&
         b[s.offset + 2] == 8 && b[s.offset + 3] == 8;
}

}  // namespace

std::int16_t ReadDriverFile(const ResourceBytes& bytes, std::int16_t mode, BitmapFont& font) {
  Sections s;
  if (!ReadSections(bytes, rf::kDriverMagic, s) || !ModesValid(bytes, s[rf::kModesSection]) ||
      s[rf::kPaletteSection].length != rf::kPaletteBytes || !FontValid(bytes, s[rf::kFontSection]))
    return kGrInvalidDriver;
  if (!HasScreenMode(bytes, s[rf::kModesSection], mode)) return kGrInvalidMode;
  const auto glyphs = bytes.begin() + static_cast<long>(s[rf::kFontSection].offset + rf::kFontHeaderBytes);
  std::copy(glyphs, glyphs + static_cast<long>(font.size()), font.begin());
  return kGrOk;
}
