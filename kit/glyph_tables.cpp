#include "kit/glyph_tables.h"

#include <cstddef>
#include <string_view>

namespace {

// A row as it is drawn: "#" sets a pixel, "." and a blank leave it alone.
consteval std::uint8_t RowMask(std::string_view row) {
  if (row.size() != 8) throw "a glyph row has eight columns";
  std::uint8_t mask = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    if (row[k] != '#' && row[k] != '.' && row[k] != ' ') throw "a glyph row holds only '#', '.' and blanks";
    if (row[k] == '#') mask = static_cast<std::uint8_t>(mask | (0x80 >> k));
  }
  return mask;
}

using GlyphRows = std::string_view[8];

consteval Glyph ToGlyph(const GlyphRows& rows) {
  Glyph glyph{};
  for (std::size_t r = 0; r < 8; ++r) glyph[r] = RowMask(rows[r]);
  return glyph;
}

// The reader's table, as the glyphs were drawn: one column of the page each.
constexpr GlyphRows kReaderRows[18] = {
    // 1 Ą
    {"..###...", ".#####..", "##...##.", "##...##.", "#######.", "##...##.", "##...##.", "...##..."},
    // 2 Ć
    {"...##...", ".#####..", "##...##.", "##...##.", "##......", "##...##.", ".#####..", "........"},
    // 3 Ę
    {"#######.", "##......", "##......", "######..", "##......", "##......", "#######.", "....##.."},
    // 4 Ł
    {"##......", "##......", "##.##...", "####....", "###.....", "##......", "#######.", "........"},
    // 5 Ń
    {"##.#.##.", "##.#.##.", "###..##.", "##.#.##.", "##..###.", "##...##.", "##...##.", "........"},
    // 6 Ó
    {"... ##..", ".#####..", "##...##.", "##...##.", "##...##.", "##...##.", ".#####..", "........"},
    // 7 Ś
    {"...##...", ".#####..", "##....#.", "..##....", "....##..", "##...##.", ".#####..", "........"},
    // 8 Ż
    {"#######.", "....##..", "...##...", "#######.", ".##.....", "##......", "#######.", "........"},
    // 9 Ź
    {"..##....", "#######.", ".#..##..", "...##...", "..##....", ".##.....", "#######.", "........"},
    // 10 ą
    {"........", "........", ".####...", "....##..", ".#####..", "##..##..", ".#####..", ".....##."},
    // 11 ć
    {".....##.", "....##..", ".######.", "##...  .", "##......", "##......", ".######.", "........"},
    // 12 ę
    {"........", "........", ".#####..", "##...##.", "#######.", "##......", ".######.", "....##.."},
    // 13 ł
    {"..###...", "...##.#.", "...####.", "...###..", "..###...", "...##...", "..####..", "........"},
    // 14 ń
    {"....##..", "...##...", "######..", "##...##.", "##...##.", "##...##.", "##...##.", "........"},
    // 15 ó
    {".....##.", "....##..", ".#####..", "##...##.", "##...##.", "##...##.", ".#####..", "........"},
    // 16 ś
    {".....##.", "....##..", ".######.", "##......", ".#####..", ".....##.", "######..", "........"},
    // 17 ż
    {"...##...", "...##...", "#######.", "...##...", "..##....", ".##.....", "#######.", "........"},
    // 18 ź
    {"....##..", "...##...", "#######.", "....##..", "...#....", ".##.....", "#######.", "........"},
};

consteval GlyphTable ReaderTable() {
  GlyphTable table{};
  for (std::size_t g = 0; g < 18; ++g) table[g] = ToGlyph(kReaderRows[g]);
  return table;
}

// Where Kartolist's copy of the table was drawn differently.
struct RowPatch {
  std::size_t glyph;  // 1 to 18
  std::size_t row;    // 1 to 8
  std::string_view text;
};

constexpr RowPatch kKartolistPatches[] = {
    {6, 1, "...###.."},   // Ó
    {11, 1, "........"},  // ć
    {11, 3, ".#####.."},  // ć
    {11, 4, "##...##."},  // ć
    {14, 1, "........"},  // ń
    {15, 1, "........"},  // ó
    {16, 1, "........"},  // ś
    {17, 2, "........"},  // ż
};

consteval GlyphTable KartolistTable() {
  GlyphTable table = ReaderTable();
  for (const RowPatch& patch : kKartolistPatches) table[patch.glyph - 1][patch.row - 1] = RowMask(patch.text);
  return table;
}

// Mazovia byte of each glyph, glyph 1 first.
constexpr std::uint8_t kGlyphBytes[18] = {0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA1, 0xA0,
                                          0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA7, 0xA6};

consteval std::array<std::uint8_t, 256> GlyphNumberMap() {
  std::array<std::uint8_t, 256> map{};
  for (std::size_t g = 0; g < 18; ++g) map[kGlyphBytes[g]] = static_cast<std::uint8_t>(g + 1);
  return map;
}

constexpr std::array<std::uint8_t, 256> kGlyphNumbers = GlyphNumberMap();

}  // namespace

constinit const GlyphTable kReaderGlyphs = ReaderTable();
constinit const GlyphTable kKartolistGlyphs = KartolistTable();

std::uint8_t GlyphNumber(std::uint8_t mazovia_byte) {
  return kGlyphNumbers[mazovia_byte];
}
