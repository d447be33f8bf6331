// Kartolist given a file of gigabytes without a line end: its window can be
// closed while it reads, and the run ends as a closed one does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"
#include "tests/window/own_x_server.h"

namespace {

namespace fs = std::filesystem;

TEST(LongRead, TheWindowClosesWhileAHugeFileIsRead) {
  OwnXServer server = StartOwnXServer();
  ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
  const fs::path dir = MakeResourceDisk("kw-long-read");
  { std::ofstream(dir / "huge.txt").put(0); }
  fs::resize_file(dir / "huge.txt", 100ull << 30);  // sparse: nothing on the disk
  const pid_t run = fork();
  if (run == 0) {
    alarm(30);  // reading the whole file would take far longer
    if (chdir(dir.c_str()) != 0) _exit(98);
    setenv("DISPLAY", server.display.c_str(), 1);
    setenv("KWADRYNA_SOUND", "0", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
    setenv("KWADRYNA_VIDEO", "window", 1);
    execl((fs::path(KW_DISK_DIR) / "Kartolist").c_str(), "Kartolist", "huge.txt",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  const unsigned long window = WaitForWindowNamed(server.display, "Kartolist: huge.txt");
  if (window == 0) {  // nothing left behind to hold the test's output open
    kill(run, SIGKILL);
    waitpid(run, nullptr, 0);
    StopOwnXServer(server);
    FAIL() << "the window did not appear";
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));  // well into the file by now
  AskWindowToClose(server.display, window);
  int status = 0;
  ASSERT_EQ(waitpid(run, &status, 0), run);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  StopOwnXServer(server);
  fs::remove_all(dir);
}

}  // namespace
