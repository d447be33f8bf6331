// The window's title, as the desktop shows it: Kartolist's names the file it
// shows, and for a few seconds after F12 it says where the screenshot went.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pager/run_kartolist.h"
#include "platform/window/title_notice.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"

namespace {

namespace fs = std::filesystem;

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
    const unsigned long window = WaitForWindowTitled("Kartolist: notes.txt", 20'000);
    named = window != 0;
    TypeInto(window, "F12");
    noticed = WaitForWindowTitled(
                  "Kartolist: notes.txt - screenshot saved as " + shots + "/Kartolist-0001.png", 3000) != 0;
    notice_ended =
        WaitForWindowTitled("Kartolist: notes.txt", static_cast<int>(kTitleNoticeUs / 1000) + 3000) != 0;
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
