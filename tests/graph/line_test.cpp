#include <cstdlib>
#include <limits>

#include "tests/graph/graph_test_support.h"

namespace {

constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();

using LineTest = GraphTest;

struct OnScreenLine {
  std::int16_t x1, y1, x2, y2;
};

// Lines that lie on the screen: both ends drawn, one pixel per step of the
// longer axis, and every pixel touching the one before.
TEST_F(LineTest, DrawsBothEndsAndAConnectedRun) {
  const OnScreenLine lines[] = {
      {10, 10, 20, 15}, {20, 15, 10, 10}, {300, 5, 310, 400},   {639, 479, 0, 0},
      {5, 5, 5, 5},     {0, 479, 639, 0}, {100, 200, 100, 190}, {7, 3, 3, 7},
  };
  for (const OnScreenLine& l : lines) {
    Screen().fill(0);
    SetColor(14);
    Line(l.x1, l.y1, l.x2, l.y2);
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2);
    EXPECT_EQ(PixelAt(l.x1, l.y1), 14);
    EXPECT_EQ(PixelAt(l.x2, l.y2), 14);
    EXPECT_EQ(CountPixels(14), std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) + 1);
    const Box box = InkBox();
    EXPECT_EQ(box.left, std::min(l.x1, l.x2));
    EXPECT_EQ(box.right, std::max(l.x1, l.x2));
    EXPECT_EQ(box.top, std::min(l.y1, l.y2));
    EXPECT_EQ(box.bottom, std::max(l.y1, l.y2));
  }
}

struct ClippedLine {
  const char* what;
  std::int16_t x1, y1, x2, y2;
  int pixels;  // on screen
  Box box;     // of those pixels
};

// Whatever the coordinates, only the part on the screen is drawn, the same
// pixels the unclipped line would have there.
TEST_F(LineTest, ClipsToTheScreenWhateverTheCoordinates) {
  const ClippedLine lines[] = {
      {"across the left edge", -50, 100, 49, 100, 50, {0, 100, 49, 100}},
      {"across the right edge", 600, 7, 700, 7, 40, {600, 7, 639, 7}},
      {"across the top edge", 9, -30, 9, 9, 10, {9, 0, 9, 9}},
      {"across the bottom edge", 9, 470, 9, 490, 10, {9, 470, 9, 479}},
      {"whole row from int16 extremes", kMin, 240, kMax, 240, 640, {0, 240, 639, 240}},
      {"whole column from int16 extremes", 320, kMax, 320, kMin, 480, {320, 0, 320, 479}},
      {"corner to corner of the int16 plane", kMin, kMin, kMax, kMax, 480, {0, 0, 479, 479}},
      {"the other diagonal", kMin + 479, kMax, kMax, kMin + 479, 479, {0, 0, 478, 478}},
      {"diagonal passing the screen by", kMin, kMax, kMax, kMin, 0, {}},
      {"wholly left", kMin, 0, -1, 479, 0, {}},
      {"wholly right", 640, 0, kMax, 479, 0, {}},
      {"wholly above", 0, kMin, 639, -1, 0, {}},
      {"wholly below", 0, 480, 639, kMax, 0, {}},
      {"point off screen", -1, -1, -1, -1, 0, {}},
  };
  for (const ClippedLine& l : lines) {
    SCOPED_TRACE(l.what);
    Screen().fill(0);
    SetColor(15);
    Line(l.x1, l.y1, l.x2, l.y2);
    EXPECT_EQ(CountPixels(15), l.pixels);
    const Box box = InkBox();
    EXPECT_EQ(box.Empty(), l.pixels == 0);
    if (l.pixels == 0) continue;
    EXPECT_EQ(box.left, l.box.left);
    EXPECT_EQ(box.top, l.box.top);
    EXPECT_EQ(box.right, l.box.right);
    EXPECT_EQ(box.bottom, l.box.bottom);
  }
}

// A slanted line cut by the left edge keeps the pixels of its visible part:
// the same line moved 100 pixels right, wholly on screen, shows them there.
TEST_F(LineTest, ClippedSlantedLineKeepsItsPixels) {
  SetColor(15);
  Line(-100, 50, 300, 250);
  const Framebuffer clipped = Screen();
  Screen().fill(0);
  Line(0, 50, 400, 250);
  for (int x = 0; x <= 300; ++x)
    for (int y = 0; y < kScreenHeight; ++y)
      ASSERT_EQ(clipped[static_cast<std::size_t>(y * kScreenWidth + x)], PixelAt(x + 100, y))
          << x << "," << y;
}

TEST_F(LineTest, PutPixelDrawsItsColourAndKeepsTheCurrentOne) {
  SetColor(9);
  PutPixel(3, 4, 12);
  PutPixel(-1, 4, 12);
  PutPixel(640, 4, 12);
  PutPixel(3, kMax, 12);
  EXPECT_EQ(PixelAt(3, 4), 12);
  EXPECT_EQ(CountPixels(12), 1);
  EXPECT_EQ(GetColor(), 9);
  Line(0, 0, 1, 0);
  EXPECT_EQ(PixelAt(0, 0), 9);
}

TEST_F(LineTest, InitGraphLeavesWhiteOnBlackAndTheScreenSize) {
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_EQ(CountPixels(0), kScreenWidth * kScreenHeight);
}

}  // namespace
