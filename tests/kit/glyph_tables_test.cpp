#include "kit/glyph_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(GlyphNumber, EighteenLettersAndNothingElse) {
  // Mazovia bytes of Ą Ć Ę Ł Ń Ó Ś Ż Ź ą ć ę ł ń ó ś ż ź.
  constexpr std::uint8_t kLetters[18] = {0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA1, 0xA0,
                                         0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA7, 0xA6};
  std::uint8_t expected[256] = {};
  for (int g = 0; g < 18; ++g) expected[kLetters[g]] = static_cast<std::uint8_t>(g + 1);
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(GlyphNumber(static_cast<std::uint8_t>(byte)), expected[byte]) << "byte " << byte;
}

TEST(GlyphTables, KartolistDiffersInEightRows) {
  const std::set<std::pair<int, int>> expected = {{6, 1},  {11, 1}, {11, 3}, {11, 4},
                                                  {14, 1}, {15, 1}, {16, 1}, {17, 2}};
  std::set<std::pair<int, int>> differing;
  for (int g = 0; g < 18; ++g)
    for (int r = 0; r < 8; ++r)
      if (kReaderGlyphs[g][r] != kKartolistGlyphs[g][r]) differing.insert({g + 1, r + 1});
  EXPECT_EQ(differing, expected);
}

TEST(GlyphTables, ReaderRowsAsDrawn) {
  // A few rows read straight off the drawings: bit 7 is the leftmost pixel.
  EXPECT_EQ(kReaderGlyphs[0][0], 0b00111000);   // Ą "..###..."
  EXPECT_EQ(kReaderGlyphs[0][7], 0b00011000);   // Ą "...##..."
  EXPECT_EQ(kReaderGlyphs[5][0], 0b00001100);   // Ó "... ##.."
  EXPECT_EQ(kReaderGlyphs[10][3], 0b11000000);  // ć "##...  ."
  EXPECT_EQ(kReaderGlyphs[12][1], 0b00011010);  // ł "...##.#."
  EXPECT_EQ(kReaderGlyphs[17][4], 0b00010000);  // ź "...#...."
}

}  // namespace
