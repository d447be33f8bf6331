// A line of text drawn in the PC's font over a backend's output (a find line).
#include <cstddef>
#include <cstdint>

#include "platform/backend.h"
#include "platform/bios_font.h"
#include "platform/code_page.h"

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

struct PlainForm {
  char32_t letter;
  char plain;
};

// The Polish letters the PC's font lacks, as their plain letters.
constexpr PlainForm kPlainForms[] = {
    {U'ą', 'a'}, {U'ć', 'c'}, {U'ę', 'e'}, {U'ł', 'l'}, {U'ń', 'n'}, {U'ś', 's'},
    {U'ź', 'z'}, {U'ż', 'z'}, {U'Ą', 'A'}, {U'Ć', 'C'}, {U'Ę', 'E'}, {U'Ł', 'L'},
    {U'Ń', 'N'}, {U'Ó', 'O'}, {U'Ś', 'S'}, {U'Ź', 'Z'}, {U'Ż', 'Z'},
};

std::uint8_t GlyphOf(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
  for (int i = 0; i < 128; ++i)
    if (code_page::kCp437High[static_cast<std::size_t>(i)] == c) return static_cast<std::uint8_t>(0x80 + i);
  for (const PlainForm& form : kPlainForms)
    if (form.letter == c) return static_cast<std::uint8_t>(form.plain);
  return '?';
}

void DrawGlyph(const PixelTarget& target, int x, int y, int scale, std::uint8_t glyph, std::uint32_t ink,
               std::uint32_t paper) {
  for (int line = 0; line < kCellHeight * scale; ++line) {
    const int out_y = y + line;
    if (out_y < 0 || out_y >= target.height) continue;
    const std::uint8_t bits = kBiosFont8x16[glyph][line / scale];
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(out_y) * target.pitchPixels;
    for (int k = 0; k < kCellWidth * scale; ++k) {
      const int out_x = x + k;
      if (out_x < 0 || out_x >= target.width) continue;
      row[out_x] = (bits & (0x80 >> (k / scale))) != 0 ? ink : paper;
    }
  }
}

}  // namespace

int DrawTextLine(const PixelTarget& target, int x, int y, int scale, std::string_view utf8, std::uint32_t ink,
                 std::uint32_t paper) {
  if (scale < 1) scale = 1;
  int at = x;
  std::size_t pos = 0;
  while (pos < utf8.size() && at < target.width) {
    const long c = code_page::DecodeUtf8(utf8, pos);
    DrawGlyph(target, at, y, scale, c < 0 ? std::uint8_t{'?'} : GlyphOf(static_cast<char32_t>(c)), ink,
              paper);
    at += kCellWidth * scale;
  }
  return at - x;
}
