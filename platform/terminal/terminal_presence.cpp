// Whether a run has a terminal to show text screens in, or at least keys
// coming on standard input. A program started from a desktop menu has
// neither: its standard input is /dev/null or closed.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/terminal.h"

namespace {

bool BringsKeys(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  return S_ISFIFO(info.st_mode) || S_ISREG(info.st_mode) || S_ISSOCK(info.st_mode);
}

}  // namespace

bool TerminalOrKeysThere() {
  return isatty(STDIN_FILENO) != 0 || isatty(STDOUT_FILENO) != 0 || BringsKeys(STDIN_FILENO);
}
