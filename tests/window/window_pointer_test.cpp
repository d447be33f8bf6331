// The mouse in the window, as a user's reaches it through the display: each
// stroke is the key of its gesture or of the area clicked, so the screen it
// leads to is the one the keys lead to in a headless run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "reader/run_reader.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"
#include "tests/window/shown_picture.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"

namespace {

namespace fs = std::filesystem;

// A stroke in picture pixels, one after the other on the magazine's screens.
struct Step {
  const char* what;
  unsigned button;
  int fromX, fromY, toX, toY;
  int heldMs;
  const char* keys;  // all keys so far, the same way by keys
};

const Step kSteps[] = {
    {"a click on the second tile", 1, 325, 186, 325, 186, 0, "2"},
    {"a click on the first entry", 1, 300, 130, 300, 130, 0, "2 Enter"},
    {"the finger moving left", 1, 450, 250, 250, 260, 0, "2 Enter Right"},
    {"the finger moving up", 1, 300, 350, 300, 150, 0, "2 Enter Right Down"},
    {"the right button", 3, 300, 300, 300, 300, 0, "2 Enter Right Down Esc"},
    {"the wheel towards the user", 5, 300, 300, 300, 300, 0, "2 Enter Right Down Esc Down"},
    {"a long press", 1, 300, 300, 300, 300, 700, "2 Enter Right Down Esc Down Esc"},
    {"a click on the fourth tile", 1, 135, 342, 135, 342, 0, "2 Enter Right Down Esc Down Esc 4"},
    {"the back button", 8, 300, 300, 300, 300, 0, "2 Enter Right Down Esc Down Esc 4 Esc"},
};

TEST(WindowPointer, StrokesLeadWhereTheirKeysLead) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  setenv("KWADRYNA_SOUND", "0", 1);
  unsetenv("KWADRYNA_SCALE");
  const std::string disk = CopyOfBuiltDisk("kw-pointer-disk");
  HeadlessOptions options;
  options.workDir = disk;
  const std::unique_ptr<Framebuffer> menu = HeadlessScreen(RunReader, "reader", options);
  std::vector<std::unique_ptr<Framebuffer>> expected;
  for (const Step& step : kSteps) {
    options.keys = step.keys;
    expected.push_back(HeadlessScreen(RunReader, "reader", options));
  }

  long wrong_menu = -1;
  std::vector<long> wrong(std::size(kSteps), -1);
  const char* argv[] = {"reader"};
  RunWhileUserActs(RunReader, 1, argv, disk, "KWADRYNA", [&] {
    wrong_menu = WaitToShow("KWADRYNA", *menu);
    const unsigned long window = XWindowTitled("KWADRYNA");
    const WindowPixels shown = ReadWindowBack(std::getenv("DISPLAY"), "KWADRYNA");
    const auto at = [&](int x, int y) {
      return WindowPoint{x * shown.width / kScreenWidth, y * shown.height / kScreenHeight};
    };
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
      const Step& step = kSteps[i];
      StrokeInto(window, step.button, at(step.fromX, step.fromY), at(step.toX, step.toY), step.heldMs);
      wrong[i] = WaitToShow("KWADRYNA", *expected[i]);
      if (wrong[i] != 0) break;
    }
  });
  EXPECT_EQ(wrong_menu, 0);
  for (std::size_t i = 0; i < std::size(kSteps); ++i) EXPECT_EQ(wrong[i], 0) << kSteps[i].what;
  fs::remove_all(disk);
}

}  // namespace
