// Icons cut from a screen: enlarged they stay sharp, reduced a one-pixel
// stroke stays visible, a cut that is not square is centred with its edges
// carried on, and a stroke of dots can be widened into a solid one.
#include "tools/icon/icon_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
constexpr std::uint8_t kBlue[4] = {0, 0, 170, 255};

Picture Filled(int width, int height, const std::uint8_t (&colour)[4]) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), colour, colour + 4);
  return picture;
}

void Paint(Picture& picture, int x, int y, const std::uint8_t (&colour)[4]) {
  std::copy_n(colour, 4, &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4]);
}

bool IsWhite(const Picture& picture, int x, int y) {
  return picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 1] == 255;
}

TEST(IconPicture, EnlargedEachScreenPixelBecomesASharpBlock) {
  Picture screen = Filled(40, 40, kBlue);
  for (int y = 10; y < 18; ++y) Paint(screen, 13, y, kWhite);
  const Picture icon = IconFrom(screen, {10, 10, 8, 8}, 64);
  ASSERT_EQ(icon.width, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) EXPECT_EQ(IsWhite(icon, x, y), x / 8 == 3) << x << "," << y;
}

TEST(IconPicture, ReducedAOnePixelStrokeStaysInEveryRow) {
  Picture screen = Filled(64, 64, kBlue);
  for (int y = 0; y < 64; ++y) Paint(screen, 37, y, kWhite);
  const Picture icon = IconFrom(screen, {0, 0, 64, 64}, 16);
  for (int y = 0; y < 16; ++y) {
    int white = 0;
    for (int x = 0; x < 16; ++x) white += IsWhite(icon, x, y);
    EXPECT_EQ(white, 1) << "row " << y;
  }
}

TEST(IconPicture, ANarrowCutIsCentredWithItsEdgesCarriedOn) {
  Picture screen = Filled(20, 20, kBlue);
  for (int y = 0; y < 4; ++y) Paint(screen, 5, y, kWhite);  // the cut's left column is white
  const Picture icon = IconFrom(screen, {5, 0, 2, 4}, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(IsWhite(icon, x, y), x <= 1) << x << "," << y;
}

TEST(IconPicture, WidenedADottedStrokeBecomesSolid) {
  Picture screen = Filled(20, 10, kBlue);
  for (int x = 4; x <= 14; x += 2) Paint(screen, x, 5, kWhite);
  const Picture wide = Widened(screen, 1);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(IsWhite(wide, x, y), y >= 4 && y <= 6 && x >= 3 && x <= 15) << x << "," << y;
}

}  // namespace
