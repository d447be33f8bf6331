// Taps of the key script become the keys of the area tapped, one at each
// idle point, as a finger's taps do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/pointer_areas.h"
#include "platform/program.h"
#include "platform/video_mode.h"
#include "tests/support/headless_run.h"

namespace {

using testing::ElementsAre;

// What each pass of the key loop read, keys read together in one string.
std::vector<std::string> g_passes;

// Two areas, the right one typing three keys; graphics mode begins afresh
// on "G", which forgets them; Esc ends.
void AreasProgram() {
  g_passes.clear();
  EnterGraphicsMode();
  for (;;) {
    PointerArea left;
    left.right = 319;
    left.bottom = 479;
    left.keys[0] = {'L', 0};
    left.keyCount = 1;
    PointerArea right = left;
    right.left = 320;
    right.right = 639;
    right.bottom = 239;
    right.keys[0] = {'A', 0};
    right.keys[1] = {0, kScanDown};
    right.keys[2] = {27, 0};
    right.keyCount = 3;
    const PointerArea areas[] = {left, right};
    DeclarePointerAreas(areas);
    std::string read;
    while (KeyPressed()) read += ReadKey();
    if (read.empty()) continue;
    g_passes.push_back(read);
    if (read.back() == 'G') {
      LeaveGraphicsMode();
      EnterGraphicsMode();
      while (!KeyPressed()) {
      }
      g_passes.push_back(std::string(1, ReadKey()));
    }
    if (read.back() == 27) return;
  }
}

int RunAreas(int argc, const char* const* argv) {
  return RunProgram("areas", argc, argv, AreasProgram);
}

std::vector<std::string> PassesOf(const std::string& keys) {
  HeadlessOptions options;
  options.keys = keys;
  const HeadlessRun run = RunHeadless(RunAreas, "areas", options);
  EXPECT_EQ(run.exitCode, 0);
  return g_passes;
}

TEST(PointerTap, AnAreasKeysComeOneAtEachIdlePoint) {
  EXPECT_THAT(PassesOf("tap:10,400 tap:639,0"), ElementsAre("L", "A", std::string("\0P", 2), "\x1b"));
}

TEST(PointerTap, OutsideEveryAreaNothingIsTyped) {
  EXPECT_THAT(PassesOf("tap:500,300 B tap:320,239"), ElementsAre("B", "A", std::string("\0P", 2), "\x1b"));
}

TEST(PointerTap, TheNextStepWaitsForTheTapsKeys) {
  EXPECT_THAT(PassesOf("tap:400,10 Z"), ElementsAre("A", std::string("\0P", 2), "\x1b"));
}

TEST(PointerTap, AreasAreForgottenWhenGraphicsModeBegins) {
  EXPECT_THAT(PassesOf("G tap:10,10 Q Esc"), ElementsAre("G", "Q", "\x1b"));
}

}  // namespace
