// A click in the window, as a user's reaches it through the display, is the
// key of the area clicked: the screen it opens is the one the key opens in a
// headless run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "issue/disk_programs.h"
#include "platform/framebuffer.h"
#include "tests/support/headless_run.h"
#include "tests/support/snapshot_files.h"
#include "tests/support/test_disks.h"
#include "tests/window/shown_picture.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The screen a headless run of the magazine ends on after `keys`.
std::unique_ptr<Framebuffer> HeadlessScreen(const std::string& disk, const std::string& keys) {
  HeadlessOptions options;
  options.workDir = disk;
  options.keys = keys;
  const HeadlessRun run = RunHeadless(RunReader, "reader", options);
  const PngPicture shot = ReadPngPicture(run.finalSnapshot);
  auto picture = std::make_unique<Framebuffer>();
  if (shot.ok) std::copy(shot.indices.begin(), shot.indices.end(), picture->begin());
  fs::remove_all(run.outDir);
  return picture;
}

// Waits until the magazine's window shows `picture`; its wrong pixels then.
long WaitToShow(const char* display, const Framebuffer& picture) {
  long wrong = -1;
  for (auto give_up = std::chrono::steady_clock::now() + 20s;
       wrong != 0 && std::chrono::steady_clock::now() < give_up; std::this_thread::sleep_for(50ms))
    wrong = WrongPixels(ReadWindowBack(display, "KWADRYNA"), picture);
  return wrong;
}

TEST(WindowPointer, AClickOnAMenuTileOpensItsSection) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) GTEST_SKIP() << "no display";
  setenv("KWADRYNA_SOUND", "0", 1);
  unsetenv("KWADRYNA_SCALE");
  const std::string disk = CopyOfBuiltDisk("kw-pointer-disk");
  const std::unique_ptr<Framebuffer> menu = HeadlessScreen(disk, "");
  const std::unique_ptr<Framebuffer> section = HeadlessScreen(disk, "2");

  long wrong_menu = -1;
  long wrong_section = -1;
  const char* argv[] = {"reader"};
  RunWhileUserActs(RunReader, 1, argv, disk, "KWADRYNA", [&] {
    wrong_menu = WaitToShow(display, *menu);
    const WindowPixels shown = ReadWindowBack(display, "KWADRYNA");
    // The middle of the second tile, picture pixel (325, 186).
    ClickInto(XWindowTitled("KWADRYNA"), 325 * shown.width / kScreenWidth,
              186 * shown.height / kScreenHeight);
    wrong_section = WaitToShow(display, *section);
  });
  EXPECT_EQ(wrong_menu, 0);
  EXPECT_EQ(wrong_section, 0);
  fs::remove_all(disk);
}

}  // namespace
