// The find line in the magazine's window, driven through its keys as a
// user's reach it: Ctrl+F and a word draw the line over the picture, Esc
// leaves the picture as it was, Enter opens the magazine at the line's page,
// the screen the headless run shows after the line's start keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/program.h"
#include "reader/run_reader.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"
#include "tests/window/shown_picture.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"
#include "tools/export/issue_finder.h"

namespace {

namespace fs = std::filesystem;

// The lines the magazine's finder gives for `typed` on `disk` (which it
// indexes once, at its first search).
std::vector<FoundLine> FoundOn(const std::string& disk, const char* typed) {
  const fs::path here = fs::current_path();
  fs::current_path(disk);
  std::vector<FoundLine> found = exporter::FindOnDisk(typed);
  fs::current_path(here);
  return found;
}

void TypeWord(unsigned long window, const char* word) {
  for (const char* c = word; *c != '\0'; ++c) TypeInto(window, std::string(1, *c).c_str());
}

// Waits up to 20 s until the window no longer shows `picture`; its wrong pixels then.
long WaitToDiffer(const char* title, const Framebuffer& picture) {
  long wrong = 0;
  for (int tries = 0; tries < 400 && wrong == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    wrong = WrongPixels(ReadWindowBack(std::getenv("DISPLAY"), title), picture);
  }
  return wrong;
}

TEST(WindowFind, AWordFoundOpensTheMagazineAtItsPageAndEscLeavesThePicture) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  setenv("KWADRYNA_SOUND", "0", 1);
  unsetenv("KWADRYNA_SCALE");
  const std::string disk = CopyOfBuiltDisk("kw-find-disk");
  const std::vector<FoundLine> found = FoundOn(disk, "amig");
  ASSERT_FALSE(found.empty());
  HeadlessOptions options;
  options.workDir = disk;
  const std::unique_ptr<Framebuffer> menu = HeadlessScreen(RunReader, "reader", options);
  options.keys = found.front().startKeys;
  const std::unique_ptr<Framebuffer> page = HeadlessScreen(RunReader, "reader", options);

  long wrong_menu = -1;
  long drawn_over = 0;
  long wrong_after_esc = -1;
  bool same_after_esc = false;
  long wrong_page = -1;
  const char* argv[] = {"reader"};
  OfferFind(exporter::FindOnDisk);
  const int code = RunWhileUserActs(RunReader, 1, argv, disk, "KWADRYNA", [&] {
    wrong_menu = WaitToShow("KWADRYNA", *menu);
    const unsigned long window = XWindowTitled("KWADRYNA");
    const WindowPixels before = ReadWindowBack(std::getenv("DISPLAY"), "KWADRYNA");
    TypeWithControlInto(window, "f");
    TypeWord(window, "amig");
    drawn_over = WaitToDiffer("KWADRYNA", *menu);
    TypeInto(window, "Escape");
    wrong_after_esc = WaitToShow("KWADRYNA", *menu);
    const WindowPixels after = ReadWindowBack(std::getenv("DISPLAY"), "KWADRYNA");
    same_after_esc = after.width == before.width && after.height == before.height &&
                     std::equal(after.pixels.begin(), after.pixels.end(), before.pixels.begin(),
                                [](const ShownRgb& a, const ShownRgb& b) {
                                  return a.r == b.r && a.g == b.g && a.b == b.b;
                                });
    TypeWithControlInto(window, "f");
    TypeWord(window, "amig");
    WaitToDiffer("KWADRYNA", *menu);
    TypeInto(window, "Return");
    wrong_page = WaitToShow("KWADRYNA", *page);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(wrong_menu, 0);
  EXPECT_GT(drawn_over, 0) << "the find line is drawn over the picture";
  EXPECT_EQ(wrong_after_esc, 0);
  EXPECT_TRUE(same_after_esc);
  EXPECT_EQ(wrong_page, 0) << "the magazine at " << found.front().startKeys;
  fs::remove_all(disk);
}

}  // namespace
