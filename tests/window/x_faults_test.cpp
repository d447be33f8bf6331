// A window run whose X connection fails under it, on an X server of the
// test's own: its window destroyed by another client (the run ends as a
// closed one does), the server killed (the run ends at once). Either way
// the trace is complete with its end and no temporary is left.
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
#include "platform/video_mode.h"
#include "tests/support/headless_run.h"
#include "tests/window/own_x_server.h"
#include "tests/window/window_run.h"

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;

constexpr const char* kTitle = "kw-x-fault";

enum class Fault { WindowDestroyed, ServerKilled };

class XFaultTest : public testing::TestWithParam<Fault> {};

TEST_P(XFaultTest, EndsWithTheTraceCompleteAndNoTemporary) {
  OwnXServer server = StartOwnXServer();
  ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
  const fs::path dir = MakeTempFolder("kw-x-fault");
  const pid_t run = fork();
  if (run == 0) {
    alarm(30);
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("KWADRYNA_SOUND", "0", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
    setenv("KWADRYNA_TRACE", (dir / "trace").c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    _exit(RunInWindow(kTitle, [] {
      EnterGraphicsMode();
      for (;;) ReadKey();
    }));
  }
  const unsigned long window = WaitForWindowNamed(server.display, kTitle);
  ASSERT_NE(window, 0u) << "the run's window did not appear";
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  if (GetParam() == Fault::WindowDestroyed)
    DestroyWindow(server.display, window);
  else
    StopOwnXServer(server);
  int status = 0;
  ASSERT_EQ(waitpid(run, &status, 0), run);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  const int expected = GetParam() == Fault::WindowDestroyed ? 0 : 1;
  EXPECT_EQ(WEXITSTATUS(status), expected);
  EXPECT_THAT(ReadWholeFile(dir / "trace"), EndsWith(" exit " + std::to_string(expected) + "\n"));
  EXPECT_FALSE(HoldsATemporary(dir));
  StopOwnXServer(server);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Faults, XFaultTest, testing::Values(Fault::WindowDestroyed, Fault::ServerKilled),
                         [](const testing::TestParamInfo<Fault>& info) {
                           return info.param == Fault::WindowDestroyed ? "WindowDestroyed" : "ServerKilled";
                         });

}  // namespace
