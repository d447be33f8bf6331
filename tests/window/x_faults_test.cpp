// A window run ended from outside, on an X server of the test's own, with
// and without a reparenting window manager: its window closed, or destroyed
// by another client (the run ends as a closed one does), the server killed
// (the run ends at once), one SIGTERM while it waits for a key or sits in a
// long delay (it ends by the signal). Every way the trace is complete with
// its end, the last screen is kept as the picture it was, and no temporary
// is left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/console.h"
#include "platform/framebuffer.h"
#include "platform/video_mode.h"
#include "tests/support/headless_run.h"
#include "tests/support/snapshot_files.h"
#include "tests/window/own_x_server.h"
#include "tests/window/window_run.h"

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;

constexpr const char* kTitle = "kw-x-fault";
// A row the test's programs draw, to be found in their last screen.
constexpr int kMarkedRow = 100;
constexpr std::uint8_t kMarkColour = 14;

enum class Fault { WindowClosed, WindowDestroyed, ServerKilled, Terminated };
// What the run does: the magazine on its menu, or a program of the test's
// that waits for keys or sits in a long delay.
enum class Work { Magazine, KeyReads, LongDelay };

struct FaultCase {
  const char* name;
  Fault fault;
  bool windowManager;
  const char* wmClass;  // SDL_VIDEO_X11_WMCLASS as the launchers set it; null: unset
  Work work;
};

// The window's life depends on what the server's last answer left in memory,
// so a few runs each.
constexpr int kRuns = 3;

class XFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(XFaultTest, EndsWithTheTraceCompleteAndNoTemporary) {
  const FaultCase& c = GetParam();
  OwnXServer server = StartOwnXServer();
  ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
  const pid_t manager = c.windowManager ? StartWindowManager(server.display) : 0;
  ASSERT_NE(manager, -1) << "openbox did not start";
  for (int run_number = 0; run_number < (c.fault == Fault::ServerKilled ? 1 : kRuns); ++run_number) {
    const fs::path dir = MakeTempFolder("kw-x-fault");
    const Work work = c.work;
    const pid_t run = fork();
    if (run == 0) {
      alarm(30);
      setenv("DISPLAY", server.display.c_str(), 1);
      setenv("KWADRYNA_SOUND", "0", 1);
      setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
      setenv("KWADRYNA_TRACE", (dir / "trace").c_str(), 1);
      setenv("KWADRYNA_SNAPSHOT", (dir / "final.png").c_str(), 1);
      if (c.wmClass != nullptr) setenv("SDL_VIDEO_X11_WMCLASS", c.wmClass, 1);
      unsetenv("SDL_VIDEODRIVER");
      if (work == Work::Magazine) {
        setenv("KWADRYNA_VIDEO", "window", 1);
        if (chdir(KW_DISK_DIR) != 0) _exit(98);
        execl("./reader", "reader", static_cast<char*>(nullptr));
        _exit(127);
      }
      _exit(RunInWindow(kTitle, [work] {
        EnterGraphicsMode();
        std::fill_n(Screen().begin() + kMarkedRow * kScreenWidth, kScreenWidth, kMarkColour);
        MarkScreenRowsChanged(kMarkedRow, kMarkedRow);
        for (;;) {
          if (work == Work::LongDelay) Delay(60000);
          if (work == Work::KeyReads) ReadKey();
        }
      }));
    }
    const unsigned long window =
        WaitForWindowNamed(server.display, work == Work::Magazine ? "KWADRYNA" : kTitle);
    ASSERT_NE(window, 0u) << "the run's window did not appear";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (c.fault == Fault::WindowClosed) AskWindowToClose(server.display, window);
    if (c.fault == Fault::WindowDestroyed) DestroyWindow(server.display, window);
    if (c.fault == Fault::ServerKilled) StopOwnXServer(server);
    if (c.fault == Fault::Terminated) kill(run, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(run, &status, 0), run);
    const std::string trace = ReadWholeFile(dir / "trace");
    if (c.fault == Fault::Terminated) {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), SIGTERM);
      EXPECT_THAT(trace, HasSubstr(" signal SIGTERM\n"));
      EXPECT_THAT(trace, EndsWith(" exit 143\n"));
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << status;
      const int expected = c.fault == Fault::ServerKilled ? 1 : 0;
      EXPECT_EQ(WEXITSTATUS(status), expected);
      EXPECT_THAT(trace, EndsWith(" exit " + std::to_string(expected) + "\n"));
    }
    EXPECT_FALSE(HoldsATemporary(dir));
    // The last screen, as a picture, whatever way the run ended.
    const PngPicture last = ReadPngPicture(dir / "final.png");
    ASSERT_TRUE(last.ok) << ReadWholeFile(dir / "final.png");
    EXPECT_EQ(last.width, kScreenWidth);
    if (work != Work::Magazine) {
      EXPECT_EQ(last.At(10, kMarkedRow), kMarkColour);
    }
    fs::remove_all(dir);
  }
  StopWindowManager(manager);
  StopOwnXServer(server);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, XFaultTest,
    testing::Values(FaultCase{"WindowClosed", Fault::WindowClosed, true, nullptr, Work::KeyReads},
                    FaultCase{"WindowDestroyed", Fault::WindowDestroyed, false, nullptr, Work::KeyReads},
                    FaultCase{"MagazineWindowDestroyedUnderAWindowManager", Fault::WindowDestroyed, true,
                              nullptr, Work::Magazine},
                    FaultCase{"MagazineWindowOfAClassDestroyedUnderAWindowManager", Fault::WindowDestroyed,
                              true, "org.example.kwadryna", Work::Magazine},
                    FaultCase{"ServerKilled", Fault::ServerKilled, false, nullptr, Work::KeyReads},
                    FaultCase{"TerminatedWaitingForAKey", Fault::Terminated, true, "org.example.kwadryna",
                              Work::KeyReads},
                    FaultCase{"TerminatedInALongDelay", Fault::Terminated, true, nullptr, Work::LongDelay}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
