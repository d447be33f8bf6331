// Icons cut from a screen: enlarged they stay sharp, reduced a one-pixel
// stroke stays visible, a cut that is not square is centred with its edges
// carried on, and a stroke of dots can be widened into a solid one.
#include "tools/icon/icon_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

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
  const Picture wide = Widened(screen, 1, 1);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(IsWhite(wide, x, y), y >= 4 && y <= 6 && x >= 3 && x <= 15) << x << "," << y;
}

TEST(IconPicture, WidenedAcrossOnlyLinesOfTextBecomeBarsApart) {
  Picture screen = Filled(20, 10, kBlue);
  for (int x = 2; x <= 16; x += 3) {
    Paint(screen, x, 2, kWhite);
    Paint(screen, x, 6, kWhite);
  }
  const Picture wide = Widened(screen, 2, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(IsWhite(wide, x, y), (y == 2 || y == 6) && x <= 16) << x << "," << y;
}

// The three programs' icons, as built: at the small sizes a menu and a task
// bar show, each pair differs in most of its pixels (colour against colour,
// the text's bars against the letter), so none is taken for another.
TEST(IconPicture, TheThreeIconsAreToldApartAtSmallSizes) {
  const char* names[] = {"org.example.kwadryna", "org.example.kwadryna.kartolist",
                         "org.example.kwadryna.intro"};
  for (const int size : {16, 32, 48}) {
    Picture icons[3];
    for (int i = 0; i < 3; ++i) {
      const std::string path = std::string(KW_ICON_DIR) + "/" + std::to_string(size) + "x" +
                               std::to_string(size) + "/apps/" + names[i] + ".png";
      ASSERT_TRUE(ReadPicture(path.c_str(), icons[i])) << path;
    }
    for (int a = 0; a < 3; ++a) {
      for (int b = a + 1; b < 3; ++b) {
        int differing = 0;
        for (std::size_t p = 0; p < icons[a].rgba.size(); p += 4) {
          int distance = 0;
          for (int c = 0; c < 3; ++c) distance += std::abs(icons[a].rgba[p + c] - icons[b].rgba[p + c]);
          differing += distance > 96;
        }
        EXPECT_GT(differing * 2, size * size) << names[a] << " and " << names[b] << " at " << size << " px";
      }
    }
  }
}

}  // namespace
