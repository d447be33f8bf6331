// A file dropped on Kartolist's window starts it again on that file: the
// window shows what a headless run on the file shows, its title naming it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "pager/run_kartolist.h"
#include "platform/framebuffer.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"
#include "tests/window/shown_picture.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"

namespace {

namespace fs = std::filesystem;

// What SDL makes of a file dropped on the window.
void Drop(const std::string& path) {
  SDL_Event drop{};
  drop.type = SDL_DROPFILE;
  drop.drop.file = SDL_strdup(path.c_str());
  SDL_PushEvent(&drop);
}

TEST(WindowDrop, AFileDroppedOnKartolistOpensInIt) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  setenv("KWADRYNA_SOUND", "0", 1);
  const std::string disk = CopyOfBuiltDisk("kw-drop-disk");
  const std::string elsewhere = MakeTempFolder("kw-drop-file");
  const std::string dropped = elsewhere + "/notes.txt";
  std::ofstream(dropped) << "Notes of my own\r\nsecond line\r\n";
  HeadlessOptions options;
  options.workDir = disk;
  const std::unique_ptr<Framebuffer> first = HeadlessScreen(RunKartolist, "Kartolist", options);
  options.args = {dropped};
  const std::unique_ptr<Framebuffer> again = HeadlessScreen(RunKartolist, "Kartolist", options);

  long wrong_first = -1;
  long wrong_again = -1;
  const char* argv[] = {"Kartolist"};
  const int code = RunWhileUserActs(RunKartolist, 1, argv, disk, "Kartolist: notes.txt", [&] {
    wrong_first = WaitToShow("Kartolist: list.txt", *first);
    Drop(dropped);
    MovePointerOver(XWindowTitled("Kartolist: list.txt"));
    wrong_again = WaitToShow("Kartolist: notes.txt", *again);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(wrong_first, 0);
  EXPECT_EQ(wrong_again, 0);
  fs::remove_all(disk);
  fs::remove_all(elsewhere);
}

}  // namespace
