// The whole intro, run headless in this process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "intro/run_intro.h"
#include "intro_planes.h"
#include "platform/bios_font.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "tests/support/headless_run.h"
#include "tests/support/snapshot_files.h"

namespace {

using ::testing::ElementsAre;

constexpr int kCreditLeft = 240;  // column 30
constexpr int kCreditTop = 400;   // row 25
constexpr char kCreditText[] = "(C) BitMarmot Group 94";
constexpr int kCreditChars = sizeof kCreditText - 1;
constexpr int kFigureLowestScanLine = 4 * 98 + 1;

bool SameScreen(const PngPicture& picture, const Framebuffer& screen) {
  return picture.ok && picture.indices.size() == screen.size() &&
         std::equal(screen.begin(), screen.end(), picture.indices.begin());
}

// The frame a snapshot taken at `ms` shows: one frame per 60 Hz refresh, 3° a frame.
std::uint16_t AngleShownAt(unsigned long ms) {
  return static_cast<std::uint16_t>(ms * 60 / 1000 * 3 % 360);
}

HeadlessOptions WithKeys(const std::string& keys) {
  HeadlessOptions options;
  options.keys = keys;
  return options;
}

int IntroWithKeyBeforeStart(int argc, const char* const* argv) {
  return RunProgram("KWADRYNA intro", argc, argv, [] {
    PushKey({' ', 0});
    intro::IntroProgram();
  });
}

TEST(IntroRun, AKeyEndsItWithReturnCode1AndStaysInTheBuffer) {
  const HeadlessRun run = RunHeadless(RunIntro, "intro", WithKeys("wait:100 Space"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(TraceEvents(run), ElementsAre("graphics on", "graphics off", "exit 1"));
  ASSERT_TRUE(KeyWaiting());
  EXPECT_EQ(PopKeyCharacter(), ' ');
}

TEST(IntroRun, ATapAnywhereEndsItAsAKeyDoes) {
  for (const char* tap : {"tap:0,0", "tap:320,240", "tap:639,479"}) {
    SCOPED_TRACE(tap);
    const HeadlessRun run = RunHeadless(RunIntro, "intro", WithKeys(std::string("wait:100 ") + tap));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(TraceEvents(run), ElementsAre("graphics on", "graphics off", "exit 1"));
  }
}

TEST(IntroRun, AKeyPressedBeforeStartStillLetsOneWholeFrameBeDrawn) {
  const HeadlessRun run = RunHeadless(IntroWithKeyBeforeStart, "intro", {});
  EXPECT_EQ(run.exitCode, 1);
  const Framebuffer last_screen = Screen();
  EXPECT_EQ(last_screen, ExpectedScreenAt(0));
  ASSERT_TRUE(KeyWaiting());
  EXPECT_EQ(PopKeyCharacter(), ' ');
}

TEST(IntroRun, DrawsOneFramePerRefreshAndTurnsOnceEveryTwoSeconds) {
  const HeadlessRun run =
      RunHeadless(RunIntro, "intro", WithKeys("snap:a wait:500 snap:b wait:250 snap:c wait:1250 snap:d"));
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<unsigned long> times = TraceTimesMs(run);
  const std::vector<std::string> events = TraceEvents(run);
  ASSERT_THAT(events, ElementsAre("graphics on", "snap a.png", "snap b.png", "snap c.png", "snap d.png",
                                  "script-spent", "graphics off", "exit 0"));
  for (int snap = 1; snap <= 4; ++snap) {
    const std::string file = events[static_cast<std::size_t>(snap)].substr(5);
    SCOPED_TRACE(file);
    const std::uint16_t angle = AngleShownAt(times[static_cast<std::size_t>(snap)]);
    EXPECT_TRUE(SameScreen(ReadPngPicture(run.SnapPath(file)), ExpectedScreenAt(angle)))
        << "at " << angle << "°";
  }
  // 120 frames later the figure is where it was.
  EXPECT_EQ(times[4] - times[1], 2000u);
  EXPECT_EQ(ReadPngPicture(run.SnapPath("a.png")).indices, ReadPngPicture(run.SnapPath("d.png")).indices);
}

// The turning figure has no words: the credit is all it says, once.
TEST(IntroRun, SaysItsCreditOnceItShowsIt) {
  HeadlessOptions options = WithKeys("wait:3000 Space");
  options.announcements = true;
  const HeadlessRun run = RunHeadless(RunIntro, "intro", options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.announcements, ElementsAre(kCreditText));
}

TEST(IntroRun, ShowsTheCreditInLightGreyAndNothingBesideTheFigure) {
  const HeadlessRun run = RunHeadless(RunIntro, "intro", WithKeys("wait:300 snap:shown"));
  const PngPicture picture = ReadPngPicture(run.SnapPath("shown.png"));
  ASSERT_TRUE(picture.ok);
  int lit_credit_pixels = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int column = (x - kCreditLeft) / 8;
      const int row = y - kCreditTop;
      const std::uint8_t shown = picture.At(x, y);
      if (x >= kCreditLeft && column < kCreditChars && row >= 0 && row < 16) {
        const auto character = static_cast<std::uint8_t>(kCreditText[column]);
        const bool bit = (kBiosFont8x16[character][row] >> (7 - (x - kCreditLeft) % 8)) & 1;
        ASSERT_EQ(shown, bit ? 7 : 0) << "credit pixel " << x << ", " << y;
        lit_credit_pixels += bit;
      } else if (y <= kFigureLowestScanLine) {
        ASSERT_TRUE(shown == 0 || shown == 15) << "figure pixel " << x << ", " << y;
      } else {
        ASSERT_EQ(shown, 0) << "pixel " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(lit_credit_pixels, 0) << "the BIOS font is empty";
}

TEST(IntroRun, TheCreditIsTheScreensWordsWhileTheFigureTurns) {
  const HeadlessRun run =
      RunHeadless(RunIntro, "intro", WithKeys("wait:300 text:shown wait:1000 text:later"));
  EXPECT_THAT(ReadTextLines(run.SnapPath("shown.txt")), ElementsAre(kCreditText));
  EXPECT_THAT(ReadTextLines(run.SnapPath("later.txt")), ElementsAre(kCreditText));
}

}  // namespace
