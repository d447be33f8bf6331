#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/window/window_size.h"

namespace {

struct FitCase {
  int width, height;
  bool wholeScalesOnly;
  PictureRect expected;
};

TEST(PictureScale, TheLargest4To3AreaOrWholeScalesOnlyCentred) {
  const FitCase cases[] = {
      {640, 480, false, {0, 0, 640, 480}},     {1366, 768, false, {171, 0, 1024, 768}},
      {1000, 700, false, {34, 0, 932, 699}},   {1920, 1080, false, {240, 0, 1440, 1080}},
      {400, 480, false, {0, 90, 400, 300}},    {800, 300, false, {200, 0, 400, 300}},
      {1280, 960, true, {0, 0, 1280, 960}},    {1366, 768, true, {363, 144, 640, 480}},
      {1000, 700, true, {180, 110, 640, 480}}, {2560, 1440, true, {320, 0, 1920, 1440}},
      {1279, 959, true, {319, 239, 640, 480}}, {400, 480, true, {0, 90, 400, 300}},
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(FitPicture(c.width, c.height, c.wholeScalesOnly), c.expected)
        << c.width << "x" << c.height << (c.wholeScalesOnly ? " whole" : "");
}

struct PointCase {
  PictureRect fit;
  int x, y;
  PicturePoint expected;
};

TEST(PictureScale, AWindowPointIsThePicturePixelShownThere) {
  const PointCase cases[] = {
      {{0, 0, 640, 480}, 0, 0, {0, 0}},          {{0, 0, 640, 480}, 639, 479, {639, 479}},
      {{0, 0, 1280, 960}, 651, 373, {325, 186}}, {{171, 0, 1024, 768}, 171, 767, {0, 479}},
      {{171, 0, 1024, 768}, 170, 0, {-1, 0}},    {{171, 0, 1024, 768}, 1195, 0, {640, 0}},
      {{0, 90, 400, 300}, 399, 89, {638, -2}},   {{0, 0, 0, 0}, 5, 5, {-1, -1}},
  };
  for (const PointCase& c : cases)
    EXPECT_EQ(PicturePixelAt(c.fit, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(PictureScale, EnlargedToTheSmallestWholeScaleAtLeastAsLarge) {
  EXPECT_EQ(EnlargingScale({0, 0, 1024, 768}), 2);
  EXPECT_EQ(EnlargingScale({0, 0, 1440, 1080}), 3);
  EXPECT_EQ(EnlargingScale({0, 0, 400, 300}), 1);
}

struct OpeningCase {
  int desktopWidth, desktopHeight, askedScale;
  bool wholeScalesOnly;
  WindowSize expected;
};

TEST(PictureScale, TheWindowOpensAsLargeAsFitsTheUsableDesktop) {
  const OpeningCase cases[] = {
      {1920, 1080, 0, false, {1280, 960}},  {1280, 1024, 0, false, {1280, 960}},
      {3840, 2160, 0, false, {1920, 1440}},  // at most 3 unless asked for
      {3840, 2160, 4, false, {2560, 1920}}, {1280, 1000, 0, false, {1280, 960}},
      {1280, 990, 0, false, {1264, 948}},  // no room for the title bar at 2
      {1366, 740, 0, false, {932, 699}},    {1366, 740, 0, true, {640, 480}},
      {1920, 1080, 5, false, {1280, 960}},  // asked for more than fits
      {800, 600, 0, false, {744, 558}},     {600, 400, 0, false, {640, 480}},
  };
  for (const OpeningCase& c : cases)
    EXPECT_EQ(OpeningWindowSize(c.desktopWidth, c.desktopHeight, c.askedScale, c.wholeScalesOnly), c.expected)
        << c.desktopWidth << "x" << c.desktopHeight << " scale " << c.askedScale;
}

}  // namespace
