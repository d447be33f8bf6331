// A window run whose X connection fails under it, on an X server of the
// test's own: its window destroyed by another client (the run ends as a
// closed one does), the server killed (the run ends at once). Either way
// the trace is complete with its end and no temporary is left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
// After the tests' headers, whose names Xlib's macros would take.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/console.h"
#include "platform/video_mode.h"
#include "tests/support/headless_run.h"
#include "tests/window/window_run.h"

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;

constexpr const char* kTitle = "kw-x-fault";

// An X server of its own, on the display it chose.
struct OwnServer {
  pid_t pid = -1;
  std::string display;
};

OwnServer StartServer() {
  int ready[2];
  OwnServer server;
  if (pipe(ready) != 0) return server;
  server.pid = fork();
  if (server.pid == 0) {
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  char number[16] = {};
  const ssize_t got = read(ready[0], number, sizeof number - 1);
  close(ready[0]);
  if (got > 0) server.display = ":" + std::string(number, static_cast<std::size_t>(got - 1));
  return server;
}

// The top-level window named `title`, or 0.
Window FindWindow(Display* display, Window under, const char* title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (std::string(name) == title) found = children[i];
      XFree(name);
    }
    if (found == 0) found = FindWindow(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool HoldsATemporary(const fs::path& dir) {
  for (const fs::directory_entry& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(".")) return true;
  return false;
}

enum class Fault { WindowDestroyed, ServerKilled };

class XFaultTest : public testing::TestWithParam<Fault> {};

TEST_P(XFaultTest, EndsWithTheTraceCompleteAndNoTemporary) {
  OwnServer server = StartServer();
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
  Display* display = XOpenDisplay(server.display.c_str());
  ASSERT_NE(display, nullptr);
  Window window = 0;
  for (int waited = 0; waited < 10000 && window == 0; waited += 50) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    window = FindWindow(display, DefaultRootWindow(display), kTitle);
  }
  ASSERT_NE(window, 0u) << "the run's window did not appear";
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  if (GetParam() == Fault::WindowDestroyed) {
    XDestroyWindow(display, window);
    XSync(display, False);
  } else {
    kill(server.pid, SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(run, &status, 0), run);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  const int expected = GetParam() == Fault::WindowDestroyed ? 0 : 1;
  EXPECT_EQ(WEXITSTATUS(status), expected);
  EXPECT_THAT(ReadAll(dir / "trace"), EndsWith(" exit " + std::to_string(expected) + "\n"));
  EXPECT_FALSE(HoldsATemporary(dir));
  if (GetParam() == Fault::WindowDestroyed) XCloseDisplay(display);
  kill(server.pid, SIGKILL);
  waitpid(server.pid, nullptr, 0);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Faults, XFaultTest, testing::Values(Fault::WindowDestroyed, Fault::ServerKilled),
                         [](const testing::TestParamInfo<Fault>& info) {
                           return info.param == Fault::WindowDestroyed ? "WindowDestroyed" : "ServerKilled";
                         });

}  // namespace
