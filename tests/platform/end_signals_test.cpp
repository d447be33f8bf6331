// A run asked to end by SIGTERM, SIGINT or SIGHUP: it ends at its next wait
// with its outputs finished (the trace saying which signal), and then dies
// by that signal as its parent expects; a run too busy to wait ends at the
// second signal, leaving no temporary behind.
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
#include "platform/program.h"
#include "tests/support/headless_run.h"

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
};

class EndSignalTest : public testing::TestWithParam<EndCase> {};

TEST_P(EndSignalTest, FinishesTheOutputsOrLeavesNoTemporary) {
  const EndCase& c = GetParam();
  const fs::path dir = MakeTempFolder("kw-signals");
  const pid_t child = fork();
  if (child == 0) {
    alarm(20);
    setenv("KWADRYNA_VIDEO", "headless", 1);
    setenv("KWADRYNA_TRACE", (dir / "trace").c_str(), 1);
    setenv("KWADRYNA_SNAPSHOT", (dir / "final").c_str(), 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
    const char* argv[] = {"busy", nullptr};
    _exit(RunProgram("busy", 1, argv, c.waits ? WorkWithWaits : WorkWithoutWaits));
  }
  for (int waited = 0; waited < 5000 && !HoldsATemporary(dir); waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(HoldsATemporary(dir)) << "the run began its trace";
  kill(child, c.signalNumber);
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
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest,
                         testing::Values(EndCase{"Term", SIGTERM, "SIGTERM", true},
                                         EndCase{"Int", SIGINT, "SIGINT", true},
                                         EndCase{"Hup", SIGHUP, "SIGHUP", true},
                                         EndCase{"TermWhileBusy", SIGTERM, "SIGTERM", false},
                                         EndCase{"IntWhileBusy", SIGINT, "SIGINT", false}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
