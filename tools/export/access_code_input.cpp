#include "tools/export/access_code_input.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "platform/translation.h"

namespace exporter {

namespace {

// Far longer than any code; a longer line (or an endless input) is none.
constexpr std::size_t kLongestLine = 256;

termios g_saved_terminal{};
termios g_quiet_terminal{};

// Ctrl-C (or a hang-up) while the code is asked for: the echo comes back first.
extern "C" void RestoreEchoAndStop(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_terminal);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Ctrl-Z: the shell gets its echo back while the job is stopped...
extern "C" void RestoreEchoAndPause(int) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_terminal);
  std::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  std::raise(SIGTSTP);
  std::signal(SIGTSTP, RestoreEchoAndPause);
}

// ...and on `fg` (which sets the shell's own modes) the typing is hidden again.
extern "C" void HideTypingAgain(int) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_quiet_terminal);
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Turns the terminal's echo off for as long as it lives.
struct EchoOff {
  bool active = false;
  EchoOff() {
    if (tcgetattr(STDIN_FILENO, &g_saved_terminal) != 0) return;
    g_quiet_terminal = g_saved_terminal;
    g_quiet_terminal.c_lflag &= static_cast<tcflag_t>(~ECHO);
    for (const int signal_number : kStopSignals) std::signal(signal_number, RestoreEchoAndStop);
    std::signal(SIGTSTP, RestoreEchoAndPause);
    std::signal(SIGCONT, HideTypingAgain);
    active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_quiet_terminal) == 0;
  }
  ~EchoOff() {
    if (active) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_terminal);
    for (const int signal_number : kStopSignals) std::signal(signal_number, SIG_DFL);
    std::signal(SIGTSTP, SIG_DFL);
    std::signal(SIGCONT, SIG_DFL);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
};

// One line of at most kLongestLine characters; false when the input ended
// before any, or the line is longer.
bool ReadLine(std::string& line, std::string& error) {
  for (char c = 0; std::cin.get(c) && c != '\n';) {
    if (line.size() == kLongestLine) {
      error = Translated("the line on standard input is longer than any access code");
      return false;
    }
    line += c;
  }
  if (!std::cin && line.empty()) {
    error = Translated("no access code on standard input");
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

bool ReadAccessCode(std::string& code, std::string& error) {
  code.clear();
  if (!isatty(STDIN_FILENO)) return ReadLine(code, error);
  std::fputs(Translated("Access code: "), stderr);
  bool got = false;
  {
    const EchoOff echo_off;
    got = ReadLine(code, error);
  }
  std::fputs("\n", stderr);
  return got;
}

}  // namespace exporter
