// The text screen in the terminal: the alternate screen and raw input while a
// program runs, the user's own terminal back on every way out.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/core/screen_text.h"
#include "platform/terminal.h"
#include "platform/terminal/terminal_state.h"

namespace {

constexpr char kEnterScreen[] = "\x1b[?1049h\x1b[2J";
constexpr char kLeaveScreen[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// Read by the signal handler, so plain flags only.
volatile sig_atomic_t g_taken = 0;
volatile sig_atomic_t g_screen_entered = 0;
volatile sig_atomic_t g_raw_input = 0;
termios g_saved_termios{};

// With standard output not a terminal, the last screen is printed plainly at
// the end instead.
bool g_plain_screen_shown = false;
TextScreen g_plain_screen;

void WriteAll(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, size);
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

// Async-signal-safe: only write and tcsetattr.
void GiveBack() {
  if (g_screen_entered) WriteAll(kLeaveScreen, sizeof kLeaveScreen - 1);
  if (g_raw_input) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
  g_screen_entered = 0;
  g_raw_input = 0;
  g_taken = 0;
}

extern "C" void RestoreAndRaise(int signal_number) {
  GiveBack();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  raise(signal_number);
}

void InstallHandlersOnce() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = RestoreAndRaise;
  sigemptyset(&action.sa_mask);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    sigaction(signal_number, nullptr, &old);
    if (old.sa_handler != SIG_IGN) sigaction(signal_number, &action, nullptr);  // nohup stays nohup
  }
  std::atexit(GiveBack);
}

// Keys one at a time, no echo; Ctrl-C still interrupts.
void EnterRawInput() {
  if (tcgetattr(STDIN_FILENO, &g_saved_termios) != 0) return;
  termios raw = g_saved_termios;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) g_raw_input = 1;
}

void PrintPlainScreen() {
  std::string text = TextScreenAsUtf8(g_plain_screen);
  while (text.size() >= 2 && text.ends_with("\n\n")) text.pop_back();
  if (text != "\n") WriteAll(text.data(), text.size());
}

}  // namespace

bool TerminalTaken() {
  return g_taken != 0;
}

void TerminalBegin() {
  if (g_taken) return;
  InstallHandlersOnce();
  g_plain_screen_shown = false;
  if (isatty(STDOUT_FILENO)) {
    WriteAll(kEnterScreen, sizeof kEnterScreen - 1);
    g_screen_entered = 1;
  }
  if (isatty(STDIN_FILENO)) EnterRawInput();
  g_taken = 1;
}

void TerminalShow(const TextScreen& screen) {
  if (!g_taken) TerminalBegin();
  if (!g_screen_entered) {
    g_plain_screen = screen;
    g_plain_screen_shown = true;
    return;
  }
  std::string out = "\x1b[?25l";
  for (int row = 0; row < kTextRows; ++row) {
    out += "\x1b[" + std::to_string(row + 1) + ";1H";
    AppendRowAsUtf8(screen, row, out);
  }
  out += "\x1b[" + std::to_string(screen.cursorRow + 1) + ";" + std::to_string(screen.cursorColumn + 1) + "H";
  out += "\x1b[?25h";
  WriteAll(out.data(), out.size());
}

void TerminalRestore() {
  const bool print_plain = g_taken && g_plain_screen_shown;
  GiveBack();
  ForgetTerminalInput();
  if (print_plain) PrintPlainScreen();
  g_plain_screen_shown = false;
}
