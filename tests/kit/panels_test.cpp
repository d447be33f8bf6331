#include "kit/panels.h"

#include <gtest/gtest.h>

#include "platform/graph.h"
#include "tests/kit/kit_screen.h"

namespace {

constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kBlue = 1;
constexpr std::uint8_t kLightBlue = 9;

struct FrameCase {
  bool sunken;
  std::uint8_t topLeft;      // the top and left edges
  std::uint8_t bottomRight;  // the bottom and right edges, drawn last
};

constexpr FrameCase kFrameCases[] = {{false, kLightBlue, kBlack}, {true, kBlack, kLightBlue}};

TEST(BevelFrame, EdgesCornersAndInside) {
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.sunken ? "sunken" : "raised");
    const KitScreen s = DrawOnScreen([&] { DrawBevelFrame(10, 450, 30, 20, c.sunken); });
    for (int y = 450; y < 470; ++y) EXPECT_EQ(s.At(10, y), c.topLeft) << "left edge " << y;
    for (int x = 10; x < 40; ++x) EXPECT_EQ(s.At(x, 450), c.topLeft) << "top edge " << x;
    for (int y = 450; y <= 470; ++y) EXPECT_EQ(s.At(40, y), c.bottomRight) << "right edge " << y;
    for (int x = 10; x <= 40; ++x) EXPECT_EQ(s.At(x, 470), c.bottomRight) << "bottom edge " << x;
    EXPECT_EQ(DifferingPixels(s, DrawOnScreen([] {}), 11, 451, 39, 469), 0) << "the inside";
    ExpectRingUntouched(s, 9, 449, 41, 471);
    EXPECT_EQ(s.colourAfter, c.bottomRight);
  }
}

TEST(BevelFrame, FlatFramesEndInTheSecondColour) {
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.sunken ? "sunken" : "raised");
    const KitScreen row = DrawOnScreen([&] { DrawBevelFrame(100, 100, 20, 0, c.sunken); });
    for (int x = 100; x <= 120; ++x) EXPECT_EQ(row.At(x, 100), c.bottomRight) << x;
    ExpectRingUntouched(row, 99, 99, 121, 101);
    const KitScreen dot = DrawOnScreen([&] { DrawBevelFrame(300, 200, 0, 0, c.sunken); });
    EXPECT_EQ(dot.At(300, 200), c.bottomRight);
    KitScreen expected = DrawOnScreen([] {});
    expected.pixels[200 * kScreenWidth + 300] = c.bottomRight;
    EXPECT_EQ(DifferingPixels(dot, expected, 0, 0, kScreenWidth - 1, kScreenHeight - 1), 0);
  }
}

TEST(StripedFill, PageNumberBox) {
  const KitScreen s = DrawOnScreen([] { StripedFill(451, 468, 11, 39); });
  for (int y = 451; y <= 468; ++y)
    for (int x = 11; x <= 39; ++x) ASSERT_EQ(s.At(x, y), y % 2 == 0 ? kBlue : kBlack) << x << ", " << y;
  ExpectRingUntouched(s, 10, 450, 40, 469);
  EXPECT_EQ(s.colourAfter, kBlue);  // row 468 was last
}

TEST(StripedFill, OneRowAndNoRows) {
  const KitScreen one = DrawOnScreen([] { StripedFill(7, 7, 0, 639); });
  for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(one.At(x, 7), kBlack) << x;
  EXPECT_EQ(DifferingPixels(one, DrawOnScreen([] {}), 0, 8, kScreenWidth - 1, kScreenHeight - 1), 0);

  const KitScreen none = DrawOnScreen([] {
    SetColor(7);
    StripedFill(20, 19, 0, 639);
  });
  EXPECT_EQ(DifferingPixels(none, DrawOnScreen([] {}), 0, 0, kScreenWidth - 1, kScreenHeight - 1), 0);
  EXPECT_EQ(none.colourAfter, 7);
}

TEST(StripedFill, EndsInEitherOrder) {
  const KitScreen forward = DrawOnScreen([] { StripedFill(100, 103, 20, 610); });
  const KitScreen backward = DrawOnScreen([] { StripedFill(100, 103, 610, 20); });
  EXPECT_EQ(DifferingPixels(forward, backward, 0, 0, kScreenWidth - 1, kScreenHeight - 1), 0);
  EXPECT_EQ(forward.At(20, 100), kBlue);
  EXPECT_EQ(forward.At(610, 103), kBlack);
}

}  // namespace
