// The README's picture of the menu (docs/menu.png, made by
// tools/readme-screenshot.sh) is the menu the current build shows, pixel for
// pixel and colour for colour.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/snapshot_files.h"

namespace {

TEST(ReadmeScreenshot, IsTheMenuOfThisBuild) {
  const PngPicture readme = ReadPngPicture(std::string(KW_SOURCE_DIR) + "/docs/menu.png");
  const PngPicture menu =
      ReadPngPicture(std::string(KW_BINARY_DIR) + "/dist/screens/org.example.kwadryna.png");
  ASSERT_TRUE(menu.ok) << "the build's own snapshot of the menu is missing";
  ASSERT_TRUE(readme.ok) << "docs/menu.png is missing or no snapshot";
  EXPECT_EQ(readme.rgb, menu.rgb) << "its colours differ";
  EXPECT_EQ(DifferingPixels(readme, menu, kWholeScreen), 0)
      << "docs/menu.png is not the menu this build shows: tools/readme-screenshot.sh makes it again";
}

}  // namespace
