#include "tests/window/no_terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path OutputFile() {
  return fs::temp_directory_path() / ("kw-notty-out-" + std::to_string(getpid()));
}

}  // namespace

NoTerminal::NoTerminal() {
  std::fflush(stdout);
  saved_in_ = dup(STDIN_FILENO);
  saved_out_ = dup(STDOUT_FILENO);
  const int null_in = open("/dev/null", O_RDONLY);
  dup2(null_in, STDIN_FILENO);
  close(null_in);
  const int out = open(OutputFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(out, STDOUT_FILENO);
  close(out);
}

NoTerminal::~NoTerminal() {
  std::fflush(stdout);
  dup2(saved_in_, STDIN_FILENO);
  dup2(saved_out_, STDOUT_FILENO);
  close(saved_in_);
  close(saved_out_);
  fs::remove(OutputFile());
}
