// Taps on Kartolist's screens: the page's halves page, the text screens take
// a tap anywhere as the key they wait for.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/pager/kartolist_test.h"

namespace {

struct TapCase {
  const char* taps;
  const char* keys;     // the same way by keys
  bool picture = true;  // ends on the page, not on a text screen
};

class PagerTapsTest : public KartolistRun, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PagerTapsTest, ReachTheScreenOfTheSameKeys) {
  WriteFile("list.txt", NumberedLines(0, 100));
  const bool picture = GetParam().picture;
  const HeadlessRun by_keys = Run(GetParam().keys + std::string(picture ? " snap:by-keys" : ""));
  const std::vector<std::string> keys_text = FinalText();
  const HeadlessRun by_taps = Run(GetParam().taps + std::string(picture ? " snap:by-taps" : ""));
  EXPECT_EQ(by_taps.exitCode, by_keys.exitCode);
  EXPECT_EQ(by_taps.Has("script-spent"), by_keys.Has("script-spent"));
  EXPECT_EQ(by_taps.Tones(), by_keys.Tones());
  if (picture) {
    EXPECT_EQ(Snap("by-taps").indices, Snap("by-keys").indices);
  }
  EXPECT_EQ(FinalText(), keys_text);
}

INSTANTIATE_TEST_SUITE_P(Screens, PagerTapsTest,
                         ::testing::Values(TapCase{"tap:500,200", "+"},
                                           TapCase{"tap:639,0 tap:639,479", "+ +"},
                                           TapCase{"+ + tap:100,300", "+ + -"}, TapCase{"tap:0,479", "-"},
                                           TapCase{"Esc tap:320,240", "Esc Enter", false}));

TEST_F(KartolistRun, FileTroubleTakesATapAsEnter) {
  std::filesystem::remove(disk_ / "litt.chr");
  testing::internal::CaptureStderr();
  const HeadlessRun run = Run("tap:600,20");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_FALSE(run.Has("script-spent")) << "the tap's Enter ended it";
}

}  // namespace
