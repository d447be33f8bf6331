// Text screens of window runs: shown in the terminal the program was started
// from, keys read from it, and with no terminal behind standard input or
// output, its bytes and a plain copy of the last screen instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/console.h"
#include "tests/window/window_run.h"

namespace {

namespace fs = std::filesystem;

struct TextRun {
  int code = -1;
  std::string output;  // what the run wrote on standard output
};

// Runs `body` in a window run whose standard input is a pipe that brings
// `typed` and then ends, and whose standard output is a file.
TextRun RunWithPipes(const std::string& typed, const std::function<void()>& body) {
  setenv("KWADRYNA_SOUND", "0", 1);
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return {};
  if (write(pipe_fds[1], typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) return {};
  close(pipe_fds[1]);
  const fs::path out_path = fs::temp_directory_path() / ("kw-text-out-" + std::to_string(getpid()));
  std::fflush(stdout);
  const int saved_in = dup(STDIN_FILENO);
  const int saved_out = dup(STDOUT_FILENO);
  dup2(pipe_fds[0], STDIN_FILENO);
  close(pipe_fds[0]);
  std::FILE* out_file = std::fopen(out_path.c_str(), "w");
  dup2(fileno(out_file), STDOUT_FILENO);
  std::fclose(out_file);
  TextRun run;
  run.code = RunInWindow("textscreen", body);
  std::fflush(stdout);
  dup2(saved_in, STDIN_FILENO);
  dup2(saved_out, STDOUT_FILENO);
  close(saved_in);
  close(saved_out);
  std::ostringstream output;
  output << std::ifstream(out_path).rdbuf();
  run.output = output.str();
  fs::remove(out_path);
  return run;
}

TEST(WindowTextScreen, KeysComeFromStandardInputAndItsEndEndsTheWait) {
  std::string keys;
  const TextRun run = RunWithPipes("x\r", [&] {
    WriteText("Press Enter");
    for (;;) keys += ReadKey();
  });
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(keys, "x\r");
}

TEST(WindowTextScreen, TheLastScreenIsPrintedPlainlyWhenOutputIsNoTerminal) {
  const TextRun run = RunWithPipes("\r", [] {
    GotoXY(3, 2);
    WriteText("Press Enter");
    while (ReadKey() != '\r') {
    }
    WriteText(" - done");
  });
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.output, "\n  Press Enter - done\n");
}

}  // namespace
