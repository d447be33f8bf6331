#include "tests/graph/graph_test_support.h"

namespace {

using StrokedTextTest = GraphTest;

struct Ratio {
  std::int16_t multX = 1, divX = 1, multY = 1, divY = 1;
};

Box Draw(std::int16_t font, std::int16_t size, Ratio r, std::int16_t h, std::int16_t v, std::int16_t x,
         std::int16_t y, std::string_view text) {
  Screen().fill(0);
  SetTextStyle(font, 0, size);
  SetUserCharSize(r.multX, r.divX, r.multY, r.divY);
  SetTextJustify(h, v);
  SetColor(15);
  OutTextXY(x, y, text);
  return InkBox();
}

struct Placed {
  const char* what;
  std::int16_t font;
  Ratio ratio;
  const char* text;
};

const Placed kTexts[] = {
    {"Triplex title", kTriplexFont, {}, "KWADRYNA"},
    {"Small line", kSmallFont, {}, "MAGAZINE"},
    {"Small caption", kSmallFont, {2, 1, 3, 1}, "PUBLICYSTYKA"},
    {"Small digit", kSmallFont, {1, 1, 3, 2}, "6"},
    {"Small header ratio", kSmallFont, {4, 3, 1, 1}, "Ogloszenia"},
};

TEST_F(StrokedTextTest, CentredTextHasItsInkCentredOnThePoint) {
  for (const Placed& p : kTexts) {
    SCOPED_TRACE(p.what);
    const Box box = Draw(p.font, 1, p.ratio, kCenterText, kCenterText, 300, 200, p.text);
    ASSERT_FALSE(box.Empty());
    EXPECT_NEAR(box.CentreX(), 300, 1.0);
    if (p.text[0] != 'O') {  // capitals only: no descenders
      EXPECT_NEAR(box.CentreY(), 200, 1.0);
    }
  }
}

TEST_F(StrokedTextTest, TopLeftTextHasItsInkCornerAtThePoint) {
  for (const Placed& p : kTexts) {
    SCOPED_TRACE(p.what);
    const Box box = Draw(p.font, 1, p.ratio, kLeftText, kTopText, 100, 150, p.text);
    EXPECT_NEAR(box.left, 100, 1);
    EXPECT_NEAR(box.top, 150, 1);
  }
}

TEST_F(StrokedTextTest, UserCharSizeScalesWidthAndHeightApart) {
  const Box natural = Draw(kSmallFont, 0, {}, kCenterText, kCenterText, 320, 240, "MAGAZINE");
  const Box wide = Draw(kSmallFont, 0, {2, 1, 1, 1}, kCenterText, kCenterText, 320, 240, "MAGAZINE");
  const Box tall = Draw(kSmallFont, 0, {1, 1, 3, 1}, kCenterText, kCenterText, 320, 240, "MAGAZINE");
  const Box both = Draw(kSmallFont, 0, {4, 3, 3, 2}, kCenterText, kCenterText, 320, 240, "MAGAZINE");
  EXPECT_NEAR(wide.Width(), 2 * natural.Width(), 2);
  EXPECT_EQ(wide.Height(), natural.Height());
  EXPECT_NEAR(tall.Height(), 3 * natural.Height(), 3);
  EXPECT_EQ(tall.Width(), natural.Width());
  EXPECT_NEAR(both.Width(), natural.Width() * 4 / 3.0, 2);
  EXPECT_NEAR(both.Height(), natural.Height() * 3 / 2.0, 2);
}

// Size 0 before any ratio was set (Kartolist's titles) is the natural size.
TEST_F(StrokedTextTest, SizeZeroWithoutRatioIsTheNaturalSize) {
  for (std::int16_t font : {kTriplexFont, kSmallFont}) {
    Draw(font, 1, {}, kCenterText, kCenterText, 115, 30, "KWADRYNA");
    const Framebuffer size_one = Screen();
    Screen().fill(0);
    SetTextStyle(font, 0, 0);
    OutTextXY(115, 30, "KWADRYNA");
    EXPECT_EQ(size_one, Screen());
  }
}

TEST_F(StrokedTextTest, CharactersTheFontLacksDrawNothing) {
  Draw(kTriplexFont, 1, {}, kLeftText, kTopText, 10, 10, "AB");
  const Framebuffer plain = Screen();
  Draw(kTriplexFont, 1, {}, kLeftText, kTopText, 10, 10,
       "A\x01\xC8\x7F"
       "B");
  EXPECT_EQ(plain, Screen());
  EXPECT_TRUE(Draw(kSmallFont, 1, {}, kCenterText, kCenterText, 10, 10, "\xC8\xC8").Empty());
}

// Justification places the ink, but a blank at the start still moves the text on.
TEST_F(StrokedTextTest, LeadingBlankKeepsItsAdvance) {
  const Box plain = Draw(kTriplexFont, 1, {}, kLeftText, kTopText, 100, 100, "A");
  const Box spaced = Draw(kTriplexFont, 1, {}, kLeftText, kTopText, 100, 100, " A");
  EXPECT_GT(spaced.left, plain.left + 8);
  EXPECT_EQ(spaced.Width(), plain.Width());
}

// Strictly inside the outline of a frame drawn at x..x+width, y..y+height.
void ExpectInsideFrame(const Box& ink, int x, int y, int width, int height) {
  EXPECT_GT(ink.left, x);
  EXPECT_LT(ink.right, x + width);
  EXPECT_GT(ink.top, y);
  EXPECT_LT(ink.bottom, y + height);
}

// The screens' own texts: each within its box, the title's two lines apart.
TEST_F(StrokedTextTest, TitleBoxAndTileTextsFitTheirFrames) {
  const Box title = Draw(kTriplexFont, 1, {}, kCenterText, kCenterText, 115, 30, "KWADRYNA");
  const Box line = Draw(kSmallFont, 1, {}, kCenterText, kCenterText, 115, 54, "MAGAZINE");
  ExpectInsideFrame(title, 20, 10, 190, 60);
  ExpectInsideFrame(line, 20, 10, 190, 60);
  EXPECT_LT(title.bottom, line.top);
  EXPECT_GE(title.Width(), 150);  // the name fills the box
  const Box caption = Draw(kSmallFont, 0, {2, 1, 3, 1}, kCenterText, kCenterText, 135, 186, "PUBLICYSTYKA");
  const Box digit = Draw(kSmallFont, 0, {1, 1, 3, 2}, kCenterText, kCenterText, 210, 221, "1");
  ExpectInsideFrame(caption, 50, 136, 170, 100);
  ExpectInsideFrame(digit, 50, 136, 170, 100);
  EXPECT_LT(caption.bottom, digit.top);
}

}  // namespace
