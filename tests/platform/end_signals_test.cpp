// A run asked to end by SIGTERM, SIGINT or SIGHUP: it ends at its next wait
// with its outputs finished (the trace saying which signal), and then dies
// by that signal as its parent expects, a second signal at once or not; a
// run too busy to wait ends soon after the second signal, its trace as far
// as it went and no temporary left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/console.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "tests/support/headless_run.h"
#include "tests/support/snapshot_files.h"
#include "tests/support/test_disks.h"

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;

void WorkWithWaits() {
  Sound(440);
  ClrScr();
  WriteText("working");
  for (;;) Delay(10);
}

volatile bool g_forever = true;

void WorkWithoutWaits() {
  Sound(440);
  while (g_forever) {
  }
}

struct EndCase {
  const char* name;
  int signalNumber;
  const char* signalName;
  bool waits;
  int secondSignal = 0;  // another one at once (one of the same kind would merge with it)
};

class EndSignalTest : public testing::TestWithParam<EndCase> {};

// Starts `body` as a headless run in a child process, its outputs in `dir`
// (the last screen as `snapshot_name`), and waits until its trace is begun.
pid_t StartRun(const fs::path& dir, void (*body)(), const char* snapshot_name) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(20);
    setenv("KWADRYNA_VIDEO", "headless", 1);
    setenv("KWADRYNA_TRACE", (dir / "trace").c_str(), 1);
    setenv("KWADRYNA_SNAPSHOT", (dir / snapshot_name).c_str(), 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
    const char* argv[] = {"busy", nullptr};
    _exit(RunProgram("busy", 1, argv, body));
  }
  for (int waited = 0; waited < 5000 && !HoldsATemporary(dir); waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return child;
}

TEST_P(EndSignalTest, FinishesTheOutputsOrLeavesNoTemporary) {
  const EndCase& c = GetParam();
  const fs::path dir = MakeTempFolder("kw-signals");
  const pid_t child = StartRun(dir, c.waits ? WorkWithWaits : WorkWithoutWaits, "final");
  ASSERT_TRUE(HoldsATemporary(dir)) << "the run began its trace";
  kill(child, c.signalNumber);
  if (c.secondSignal != 0) kill(child, c.secondSignal);
  if (!c.waits) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(child, c.signalNumber);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(WTERMSIG(status), c.signalNumber);
  EXPECT_FALSE(HoldsATemporary(dir));
  if (c.waits) {
    const std::string trace = ReadWholeFile(dir / "trace");
    EXPECT_THAT(trace, HasSubstr(std::string(" signal ") + c.signalName + "\n"));
    EXPECT_THAT(trace, EndsWith(" exit " + std::to_string(128 + c.signalNumber) + "\n"));
    EXPECT_THAT(ReadWholeFile(dir / "final"), HasSubstr("working"));
  } else {
    // Ended at once: the trace as far as it went.
    EXPECT_THAT(ReadWholeFile(dir / "trace"), HasSubstr(" tone 440\n"));
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest,
                         testing::Values(EndCase{"Term", SIGTERM, "SIGTERM", true},
                                         EndCase{"Int", SIGINT, "SIGINT", true},
                                         EndCase{"Hup", SIGHUP, "SIGHUP", true},
                                         EndCase{"IntThenTerm", SIGINT, "SIGINT", true, SIGTERM},
                                         EndCase{"HupThenTerm", SIGHUP, "SIGHUP", true, SIGTERM},
                                         EndCase{"TermWhileBusy", SIGTERM, "SIGTERM", false},
                                         EndCase{"IntWhileBusy", SIGINT, "SIGINT", false}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });

std::string g_disk;  // the resource files, for the graphics library

void DrawWithWaits() {
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, g_disk);
  SetTextJustify(kLeftText, kTopText);
  OutTextXY(40, 100, "obraz");
  for (;;) Delay(10);
}

struct LastScreenCase {
  const char* name;
  bool graphics;      // the screen when the signal comes
  const char* named;  // KWADRYNA_SNAPSHOT's name
  bool picture;       // what it must hold: a PNG, or text
};

class LastScreenTest : public testing::TestWithParam<LastScreenCase> {};

// The last screen of a run ended by a signal, in the format its name says
// (a graphics screen's words as text, a text screen drawn as a window shows
// it as a picture), or as the screen is for a name that says neither.
TEST_P(LastScreenTest, ComesInTheFormatItsNameSays) {
  const LastScreenCase& c = GetParam();
  const fs::path dir = MakeTempFolder("kw-last-screen");
  g_disk = MakeResourceDisk("kw-last-screen-disk");
  const pid_t child = StartRun(dir, c.graphics ? DrawWithWaits : WorkWithWaits, c.named);
  kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
  const fs::path snapshot = dir / c.named;
  if (c.picture) {
    const PngPicture picture = ReadPngPicture(snapshot);
    ASSERT_TRUE(picture.ok) << ReadWholeFile(snapshot);
    EXPECT_EQ(picture.width, kScreenWidth);
    EXPECT_EQ(picture.height, kScreenHeight);
    // Ink where the text is: the graphics text at y 100, or the text
    // screen's first row (VGA font, light grey, from y 40).
    const int top = c.graphics ? 100 : 40;
    int ink = 0;
    for (int y = top; y < top + 8; ++y)
      for (int x = 0; x < 120; ++x) ink += picture.At(x, y) != 0;
    EXPECT_GT(ink, 20);
  } else {
    EXPECT_EQ(ReadWholeFile(snapshot).substr(0, 6), c.graphics ? "obraz\n" : "workin");
  }
  fs::remove_all(dir);
  fs::remove_all(g_disk);
}

INSTANTIATE_TEST_SUITE_P(Names, LastScreenTest,
                         testing::Values(LastScreenCase{"GraphicsAsPng", true, "final.png", true},
                                         LastScreenCase{"GraphicsAsText", true, "final.txt", false},
                                         LastScreenCase{"GraphicsAsItIs", true, "final", true},
                                         LastScreenCase{"TextAsPng", false, "final.PNG", true},
                                         LastScreenCase{"TextAsText", false, "final.txt", false},
                                         LastScreenCase{"TextAsItIs", false, "final", false}),
                         [](const testing::TestParamInfo<LastScreenCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
