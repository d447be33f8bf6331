// A program started with no terminal (as from a desktop menu: standard input
// /dev/null, standard output no terminal) shows its text screen in its window,
// in the VGA font, and takes its keys from the window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "pager/run_kartolist.h"
#include "platform/framebuffer.h"
#include "platform/machine/text_picture.h"
#include "platform/text_screen.h"
#include "tests/support/headless_run.h"
#include "tests/support/snapshot_files.h"
#include "tests/window/shown_picture.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(WindowTextPicture, TheFileTroubleScreenShowsInTheWindowAndItsKeysWork) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) GTEST_SKIP() << "no display";
  setenv("KWADRYNA_SOUND", "0", 1);
  const std::string empty_disk = MakeTempFolder("kw-notty-disk");
  const std::string shots = MakeTempFolder("kw-notty-shots");
  setenv("KWADRYNA_SCREENSHOTS", shots.c_str(), 1);

  // The screen as a headless run of the same program leaves it.
  HeadlessOptions options;
  options.workDir = empty_disk;
  RunHeadless(RunKartolist, "Kartolist", options);
  auto expected = std::make_unique<Framebuffer>();
  DrawTextPicture(Text(), *expected);

  std::atomic<bool> ended{false};
  long wrong = -1;
  bool answered_enter = false;
  std::thread watcher([&] {
    wrong = WaitToShow("Kartolist", *expected);
    // Keys as a user's come, through the display: the window's own F12 for
    // the screen as shown, then Enter for the program.
    const unsigned long window = XWindowTitled("Kartolist");
    TypeInto(window, "F12");
    TypeInto(window, "Return");
    for (auto give_up = std::chrono::steady_clock::now() + 10s;
         !ended && std::chrono::steady_clock::now() < give_up;)
      std::this_thread::sleep_for(10ms);
    answered_enter = ended;
    if (!ended) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      TypeInto(window, "Escape");  // wakes the wait to see it
    }
  });
  RunWithNoTerminal(RunKartolist, "Kartolist", empty_disk);
  ended = true;
  watcher.join();
  unsetenv("KWADRYNA_SCREENSHOTS");
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(answered_enter);
  const PngPicture screenshot = ReadPngPicture(shots + "/Kartolist-0001.png");
  ASSERT_TRUE(screenshot.ok);
  long wrong_in_screenshot = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      wrong_in_screenshot +=
          screenshot.At(x, y) != (*expected)[static_cast<std::size_t>(y * kScreenWidth + x)];
  EXPECT_EQ(wrong_in_screenshot, 0);
  fs::remove_all(empty_disk);
  fs::remove_all(shots);
}

}  // namespace
