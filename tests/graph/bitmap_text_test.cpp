#include <string>

#include "tests/graph/graph_test_support.h"

namespace {

using BitmapTextTest = GraphTest;

constexpr std::uint8_t kBackground = 3;

// "A" of the PC's 8×8 font, top row first.
constexpr std::uint8_t kLetterA[8] = {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00};

void ExpectLetterAAt(int left, int top) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool in_cell = x >= left && x < left + 8 && y >= top && y < top + 8;
      const bool set = in_cell && (kLetterA[y - top] & (0x80 >> (x - left)));
      ASSERT_EQ(PixelAt(x, y), set ? 15 : kBackground) << x << "," << y;
    }
}

struct Setting {
  const char* what;
  std::int16_t size;
  std::int16_t multX, divX, multY, divY;
};

// Size 0 and 1 alike, and whatever ratio is set: one 8×8 cell with its
// top-left corner at the point, and only the letter's own pixels set.
TEST_F(BitmapTextTest, TopLeftCellWhateverSizeAndRatio) {
  const Setting settings[] = {
      {"size 0", 0, 1, 1, 1, 1},
      {"size 1", 1, 1, 1, 1, 1},
      {"size 0 after a caption ratio", 0, 2, 1, 3, 1},
      {"size 0 after a header ratio", 0, 4, 3, 1, 1},
  };
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.what);
    Screen().fill(kBackground);
    SetUserCharSize(s.multX, s.divX, s.multY, s.divY);
    SetTextStyle(kDefaultFont, 0, s.size);
    SetTextJustify(kLeftText, kTopText);
    SetColor(15);
    OutTextXY(100, 50, "A");
    ExpectLetterAAt(100, 50);
  }
}

TEST_F(BitmapTextTest, CentredTextIsCentredOnThePoint) {
  Screen().fill(kBackground);
  SetTextStyle(kDefaultFont, 0, 0);
  SetTextJustify(kCenterText, kCenterText);
  OutTextXY(25, 461, "AA");
  const Framebuffer centred = Screen();
  Screen().fill(kBackground);
  SetTextJustify(kLeftText, kTopText);
  OutTextXY(17, 457, "AA");  // the cells 17..32 × 457..464 have their centre at (25, 461)
  EXPECT_EQ(centred, Screen());
}

// Every byte is drawn from its own glyph inside its own cell: the bytes above
// 127 too, and the full block fills its cell.
TEST_F(BitmapTextTest, EveryByteStaysInItsCell) {
  std::string high;
  for (int c = 128; c < 208; ++c) high += static_cast<char>(c);
  SetTextJustify(kLeftText, kTopText);
  SetColor(10);
  OutTextXY(0, 100, high);
  const Box box = InkBox();
  EXPECT_GE(box.top, 100);
  EXPECT_LE(box.bottom, 107);
  std::string block(1, static_cast<char>(219));
  Screen().fill(0);
  OutTextXY(300, 200, block);
  EXPECT_EQ(CountPixels(10), 64);
  EXPECT_EQ(InkBox().left, 300);
  EXPECT_EQ(InkBox().top, 200);
}

TEST_F(BitmapTextTest, TextRunningOffTheScreenIsClipped) {
  SetTextJustify(kLeftText, kTopText);
  OutTextXY(-4, -4, std::string(255, static_cast<char>(219)));
  OutTextXY(636, 476, std::string(255, static_cast<char>(219)));
  EXPECT_EQ(CountPixels(15), kScreenWidth * 4 + 4 * 4);
}

}  // namespace
