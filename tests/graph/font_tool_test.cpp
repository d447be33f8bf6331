// What the font tool makes of Debian's fonts: the BIOS font's placement in its
// 16 rows, and Hershey records however their lines are broken.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/bios_font.h"
#include "tools/fontgen/hershey.h"

namespace {

TEST(BiosFont, GlyphsSitOnTheVgaBaseline) {
  constexpr std::uint8_t kLetterA[16] = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE,
                                         0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};
  for (int r = 0; r < 16; ++r) {
    EXPECT_EQ(kBiosFont8x16[unsigned{'A'}][r], kLetterA[r]) << "row " << r;
    EXPECT_EQ(kBiosFont8x16[219][r], 0xFF) << "full block, row " << r;
  }
  EXPECT_EQ(kBiosFont8x16[unsigned{'_'}][13], 0xFF);  // underscore below the baseline
  EXPECT_NE(kBiosFont8x16[unsigned{'g'}][14], 0);     // descender in the last rows
}

std::vector<HersheyGlyph> ReadJhf(const char* text) {
  const std::string path = testing::TempDir() + "font.jhf";
  std::ofstream(path) << text;
  std::vector<HersheyGlyph> glyphs;
  std::string error;
  EXPECT_TRUE(ReadHersheyFont(path, glyphs, error)) << error;
  std::remove(path.c_str());
  return glyphs;
}

// A record of 4 pairs: extent, a stroke of two points, pen up, one point.
TEST(HersheyReader, RecordsGoOnOverFollowingLines) {
  const auto one_line = ReadJhf("  501  5I[RFJ[ RMT\n  502  1JZ\n");
  const auto broken = ReadJhf("  501  5I[RF\nJ[ R\nMT\n  502  1JZ\n");
  ASSERT_EQ(one_line.size(), 2u);
  ASSERT_EQ(broken.size(), 2u);
  for (const auto& glyphs : {one_line, broken}) {
    const HersheyGlyph& g = glyphs[0];
    EXPECT_EQ(g.left, 'I' - 'R');
    EXPECT_EQ(g.right, '[' - 'R');
    ASSERT_EQ(g.points.size(), 3u);
    EXPECT_FALSE(g.points[0].draw);
    EXPECT_TRUE(g.points[1].draw);
    EXPECT_FALSE(g.points[2].draw);
    EXPECT_EQ(g.points[2].x, 'M' - 'R');
    EXPECT_EQ(g.points[2].y, 'T' - 'R');
    EXPECT_TRUE(glyphs[1].points.empty());
  }
}

TEST(HersheyReader, ShortRecordIsAnError) {
  const std::string path = testing::TempDir() + "short.jhf";
  std::ofstream(path) << "  501  9I[RFJ[\n";
  std::vector<HersheyGlyph> glyphs;
  std::string error;
  EXPECT_FALSE(ReadHersheyFont(path, glyphs, error));
  EXPECT_NE(error.find("501"), std::string::npos);
  std::remove(path.c_str());
}

}  // namespace
