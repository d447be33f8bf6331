// The window's title, as the desktop shows it: Kartolist's names the file it
// shows, and for a few seconds after F12 it says where the screenshot went.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "pager/run_kartolist.h"
#include "platform/window/title_notice.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Waits up to `most` for a window of that title; its X window, 0 for none.
unsigned long WaitForTitle(const std::string& title, std::chrono::microseconds most) {
  unsigned long window = 0;
  for (auto give_up = std::chrono::steady_clock::now() + most;
       window == 0 && std::chrono::steady_clock::now() < give_up; std::this_thread::sleep_for(50ms))
    window = XWindowTitled(title.c_str());
  return window;
}

TEST(WindowTitle, NamesKartolistsFileAndForAWhileTheScreenshotSaved) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  setenv("KWADRYNA_SOUND", "0", 1);
  const std::string disk = CopyOfBuiltDisk("kw-title-disk");
  std::ofstream(disk + "/notes.txt") << "first line\r\nsecond line\r\n";
  const std::string shots = MakeTempFolder("kw-title-shots");
  setenv("KWADRYNA_SCREENSHOTS", shots.c_str(), 1);

  bool named = false;
  bool noticed = false;
  bool notice_ended = false;
  const char* argv[] = {"Kartolist", "notes.txt"};
  RunWhileUserActs(RunKartolist, 2, argv, disk, "Kartolist: notes.txt", [&] {
    const unsigned long window = WaitForTitle("Kartolist: notes.txt", 20s);
    named = window != 0;
    TypeInto(window, "F12");
    noticed =
        WaitForTitle("Kartolist: notes.txt - screenshot saved as " + shots + "/Kartolist-0001.png", 3s) != 0;
    const auto notice_time = std::chrono::microseconds(kTitleNoticeUs);
    notice_ended = WaitForTitle("Kartolist: notes.txt", notice_time + 3s) != 0;
  });
  unsetenv("KWADRYNA_SCREENSHOTS");
  EXPECT_TRUE(named);
  EXPECT_TRUE(noticed);
  EXPECT_TRUE(notice_ended);
  EXPECT_TRUE(fs::exists(shots + "/Kartolist-0001.png"));
  fs::remove_all(disk);
  fs::remove_all(shots);
}

}  // namespace
