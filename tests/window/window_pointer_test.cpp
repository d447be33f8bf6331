// A click in the window, as a user's reaches it through the display, is the
// key of the area clicked: the screen it opens is the one the key opens in a
// headless run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "issue/disk_programs.h"
#include "platform/framebuffer.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"
#include "tests/window/shown_picture.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"

namespace {

namespace fs = std::filesystem;

// The screen a headless run of the magazine ends on after `keys`.
std::unique_ptr<Framebuffer> ReaderScreen(const std::string& disk, const std::string& keys) {
  HeadlessOptions options;
  options.workDir = disk;
  options.keys = keys;
  return HeadlessScreen(RunReader, "reader", options);
}

TEST(WindowPointer, AClickOnAMenuTileOpensItsSection) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  setenv("KWADRYNA_SOUND", "0", 1);
  unsetenv("KWADRYNA_SCALE");
  const std::string disk = CopyOfBuiltDisk("kw-pointer-disk");
  const std::unique_ptr<Framebuffer> menu = ReaderScreen(disk, "");
  const std::unique_ptr<Framebuffer> section = ReaderScreen(disk, "2");

  long wrong_menu = -1;
  long wrong_section = -1;
  const char* argv[] = {"reader"};
  RunWhileUserActs(RunReader, 1, argv, disk, "KWADRYNA", [&] {
    wrong_menu = WaitToShow("KWADRYNA", *menu);
    const WindowPixels shown = ReadWindowBack(std::getenv("DISPLAY"), "KWADRYNA");
    // The middle of the second tile, picture pixel (325, 186).
    ClickInto(XWindowTitled("KWADRYNA"), 325 * shown.width / kScreenWidth,
              186 * shown.height / kScreenHeight);
    wrong_section = WaitToShow("KWADRYNA", *section);
  });
  EXPECT_EQ(wrong_menu, 0);
  EXPECT_EQ(wrong_section, 0);
  fs::remove_all(disk);
}

}  // namespace
