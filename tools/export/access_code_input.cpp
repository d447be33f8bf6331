#include "tools/export/access_code_input.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace exporter {

namespace {

termios g_saved_terminal{};

// Ctrl-C (or a hang-up) while the code is asked for: the echo comes back first.
extern "C" void RestoreEchoAndStop(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_terminal);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Turns the terminal's echo off for as long as it lives.
struct EchoOff {
  bool active = false;
  EchoOff() {
    if (tcgetattr(STDIN_FILENO, &g_saved_terminal) != 0) return;
    for (const int signal_number : kStopSignals) std::signal(signal_number, RestoreEchoAndStop);
    termios quiet = g_saved_terminal;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (active) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_terminal);
    for (const int signal_number : kStopSignals) std::signal(signal_number, SIG_DFL);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
};

bool ReadLine(std::string& line) {
  return static_cast<bool>(std::getline(std::cin, line));
}

}  // namespace

std::optional<std::string> ReadAccessCode() {
  std::string code;
  bool got = false;
  if (isatty(STDIN_FILENO)) {
    std::fputs("Access code: ", stderr);
    const EchoOff echo_off;
    got = ReadLine(code);
    std::fputs("\n", stderr);
  } else {
    got = ReadLine(code);
  }
  if (!got && code.empty()) return std::nullopt;
  if (!code.empty() && code.back() == '\r') code.pop_back();
  return code;
}

}  // namespace exporter
