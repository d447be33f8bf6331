#include "tests/support/headless_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/framebuffer.h"
#include "platform/machine/current_run.h"
#include "platform/machine/screen_mode.h"
#include "platform/program.h"
#include "platform/video_mode.h"
#include "tests/support/snapshot_files.h"

namespace {

using testing::ElementsAre;

constexpr int kDotX = 321;
constexpr int kDotY = 123;

// A text screen with a beep, a key read, a graphics screen with one dot, a
// key-waiting loop, and back to text.
void TinyProgram() {
  ClrScr();
  GotoXY(3, 2);
  WriteText(MAZOVIA("Zażółć ═"));
  Sound(450);
  Sound(450);
  Delay(10);
  NoSound();
  NoSound();
  WriteText(std::string(1, ReadKey()));
  EnterGraphicsMode();
  Screen()[kDotY * kScreenWidth + kDotX] = 14;
  while (!KeyPressed()) {
  }
  ReadKey();
  Delay(5);
  LeaveGraphicsMode();
  ReadKey();
  std::abort();  // the script is spent before this key comes
}

int RunTiny(int argc, const char* const* argv) {
  return RunProgram("tiny", argc, argv, TinyProgram);
}

TEST(HeadlessRun, SnapshotsAndTraceComeOutAsScripted) {
  HeadlessOptions options;
  options.keys = "wait:40 snap:text A snap:dot Esc";
  const HeadlessRun run = RunHeadless(RunTiny, "tiny", options);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.trace, ElementsAre("0 tone 450", "10 silence", "50 snap text.txt", "50 graphics on",
                                     "52 snap dot.png", "57 graphics off", "57 script-spent", "57 exit 0"));

  std::vector<std::string> text(25, "");
  text[1] = "  Zażółć ═";
  EXPECT_EQ(ReadTextLines(run.SnapPath("text.txt")), text);
  EXPECT_EQ(ReadTextLines(run.finalSnapshot), std::vector<std::string>(25, ""));

  const PngPicture dot = ReadPngPicture(run.SnapPath("dot.png"));
  ASSERT_TRUE(dot.ok);
  ASSERT_EQ(dot.width, kScreenWidth);
  ASSERT_EQ(dot.height, kScreenHeight);
  std::vector<std::uint8_t> palette;
  for (const Rgb& c : kVgaPalette) palette.insert(palette.end(), {c.r, c.g, c.b});
  EXPECT_EQ(dot.rgb, palette);
  std::vector<std::uint8_t> expected(kScreenWidth * kScreenHeight, 0);
  expected[kDotY * kScreenWidth + kDotX] = 14;
  EXPECT_EQ(dot.indices, expected);
}

TEST(HeadlessRun, RunsAgainFromAFreshMachine) {
  HeadlessOptions options;
  options.keys = "wait:40 snap:text A snap:dot Esc";
  const HeadlessRun first = RunHeadless(RunTiny, "tiny", options);
  const HeadlessRun second = RunHeadless(RunTiny, "tiny", options);
  EXPECT_EQ(first.trace, second.trace);
}

// Logs each key with the number of empty key tests before it and the time.
std::vector<std::string> g_keys_seen;
void PollingProgram() {
  int empty_tests = 0;
  for (;;) {
    if (!KeyPressed()) {
      ++empty_tests;
      continue;
    }
    const char c = ReadKey();
    const std::string key = c != 0 ? std::string(1, c) : "0," + std::to_string(ReadKey());
    g_keys_seen.push_back(key + " after " + std::to_string(empty_tests) + " at " +
                          std::to_string(CurrentRun().NowMs()));
    empty_tests = 0;
  }
}
int RunPolling(int argc, const char* const* argv) {
  return RunProgram("polling", argc, argv, PollingProgram);
}

TEST(HeadlessRun, KeysComeOnlyAtIdlePointsAndGroupsTogether) {
  g_keys_seen.clear();
  HeadlessOptions options;
  options.keys = "A {B Up} wait:100 C";
  const HeadlessRun run = RunHeadless(RunPolling, "polling", options);
  EXPECT_EQ(run.exitCode, 0);
  // Every key needs two empty tests (the second is the idle point), except
  // the second key of a group, which is there at once.
  EXPECT_THAT(g_keys_seen,
              ElementsAre("A after 2 at 2", "B after 2 at 4", "0,72 after 0 at 4", "C after 102 at 106"));
  EXPECT_THAT(run.trace, ElementsAre("108 script-spent", "108 exit 0"));
}

std::vector<std::uint64_t> g_refresh_times;
void RefreshProgram() {
  CurrentRun().PassTime(7000);
  for (int i = 0; i < 120; ++i) {
    CurrentRun().WaitForNextRefresh();
    g_refresh_times.push_back(CurrentRun().NowMs());
  }
}
int RunRefresh(int argc, const char* const* argv) {
  return RunProgram("refresh", argc, argv, RefreshProgram);
}

TEST(HeadlessRun, RefreshWaitsStepOneSixtiethOfASecondWithoutDrift) {
  g_refresh_times.clear();
  const HeadlessRun run = RunHeadless(RunRefresh, "refresh", {});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(g_refresh_times.size(), 120u);
  for (std::size_t i = 0; i < g_refresh_times.size(); ++i) {
    EXPECT_EQ(g_refresh_times[i] * 60 / 1000, i + 1) << "refresh " << i;
  }
  EXPECT_EQ(g_refresh_times[0], 17u);
  EXPECT_EQ(g_refresh_times[59], 1000u);
  EXPECT_EQ(g_refresh_times[119], 2000u);
}

void HaltWith7() {
  Sound(800);
  EnterGraphicsMode();
  Halt(7);
}
int RunHalt(int argc, const char* const* argv) {
  return RunProgram("halt", argc, argv, HaltWith7);
}

TEST(HeadlessRun, EveryEndSilencesAndLeavesGraphics) {
  const HeadlessRun run = RunHeadless(RunHalt, "halt", {});
  EXPECT_EQ(run.exitCode, 7);
  EXPECT_THAT(TraceEvents(run), ElementsAre("tone 800", "graphics on", "silence", "graphics off", "exit 7"));
  EXPECT_FALSE(InGraphicsMode());
}

TEST(HeadlessRun, ABadVideoSettingEndsWithCode2) {
  setenv("KWADRYNA_VIDEO", "vga", 1);
  const char* argv[] = {"halt", nullptr};
  testing::internal::CaptureStderr();
  const int code = RunProgram("halt", 1, argv, HaltWith7);
  const std::string message = testing::internal::GetCapturedStderr();
  unsetenv("KWADRYNA_VIDEO");
  EXPECT_EQ(code, 2);
  EXPECT_THAT(message, testing::HasSubstr("\"vga\""));
}

}  // namespace
