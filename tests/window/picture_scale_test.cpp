#include "platform/window/picture_scale.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
  int width, height;
  PictureRect expected;
};

TEST(PictureScale, WholeScaleWhenItFitsElse4To3Letterboxed) {
  const FitCase cases[] = {
      {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
      {1000, 700, {180, 110, 640, 480}},  {1920, 1080, {320, 60, 1280, 960}},
      {2560, 1440, {320, 0, 1920, 1440}}, {1279, 959, {319, 239, 640, 480}},
      {320, 240, {0, 0, 320, 240}},       {400, 480, {0, 90, 400, 300}},
      {800, 300, {200, 0, 400, 300}},
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(FitPicture(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(PictureScale, DefaultIsTheLargestWholeScaleThatFitsUpToThree) {
  const int cases[][3] = {
      {1920, 1080, 2}, {1280, 1024, 2}, {1920, 1440, 3}, {3840, 2160, 3},
      {1279, 960, 1},  {800, 600, 1},   {600, 400, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultScale(c[0], c[1]), c[2]) << c[0] << "x" << c[1];
}

}  // namespace
