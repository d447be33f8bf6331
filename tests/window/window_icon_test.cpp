// The window's icon: the picture KWADRYNA_ICON names, as the desktop reads it
// from the window; a file that is no picture is said and the drawn icon shown.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/video_mode.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"

namespace {

// Both tests run the program in process, so its settings travel through this process's own
// environment. TearDown removes the icon setting, so one test's picture cannot leak into the next.
class WindowIconTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    setenv("KWADRYNA_SOUND", "0", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent/no-settings", 1);  // no settings file of the user's
  }
  void TearDown() override {
    unsetenv("KWADRYNA_ICON");
    unsetenv("XDG_CONFIG_HOME");
  }
};

// The icon is read inside the body, while the window still exists. A failed read comes back as an
// empty picture, which the callers' size checks catch.
WindowPixels IconOfAWindowRun(const char* title) {
  WindowPixels icon;
  EXPECT_EQ(RunInWindow(title,
                        [&icon] {
                          EnterGraphicsMode();
                          icon = ReadWindowIcon(ProgramWindow());
                        }),
            0);
  return icon;
}

TEST_F(WindowIconTest, TheSettingNamesTheWindowsIcon) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, KW_TEST_ICON), 0);
  // Set between the two reads: it makes PNG_IMAGE_SIZE count three bytes per pixel and the second
  // read deliver them, rows packed tightly.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);

  setenv("KWADRYNA_ICON", KW_TEST_ICON, 1);
  const WindowPixels icon = IconOfAWindowRun("icon");
  ASSERT_EQ(icon.width, 64);
  ASSERT_EQ(icon.height, 64);
  int differing = 0;
  // Both pictures run row after row, so pixel 65, the second of the second row, is compared with
  // bytes 195 to 197.
  for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
    const ShownRgb& p = icon.pixels[i];
    differing += p.r != rgb[i * 3] || p.g != rgb[i * 3 + 1] || p.b != rgb[i * 3 + 2];
  }
  EXPECT_EQ(differing, 0);
}

// A device, a pipe or a terminal is refused without being read: the run
// neither blocks nor waits for a line.
TEST_F(WindowIconTest, AFileThatIsNoPictureIsSaidAndTheDrawnIconShown) {
  const std::string pipe = testing::TempDir() + "kw-icon-pipe";
  unlink(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/null"), pipe, std::string("/dev/tty")}) {
    setenv("KWADRYNA_ICON", path.c_str(), 1);
    testing::internal::CaptureStderr();
    const WindowPixels icon = IconOfAWindowRun("no icon");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "no icon: KWADRYNA_ICON: \"" + path + "\" is no PNG picture of at most 1024x1024 pixels\n");
    EXPECT_EQ(icon.width, 32) << path;
    EXPECT_EQ(icon.height, 32) << path;
  }
  unlink(pipe.c_str());
}

}  // namespace
