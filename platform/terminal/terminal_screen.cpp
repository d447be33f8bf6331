// The text screen in the terminal: the alternate screen and raw input while a
// text screen waits, the user's own terminal back on every way out, while
// the program is stopped, and while graphics mode has the window; the last
// screen's lines on the user's own screen when the run ends on it.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/machine/screen_text.h"
#include "platform/terminal.h"
#include "platform/terminal/clipped_screen_note.h"
#include "platform/terminal/terminal_input.h"

namespace {

constexpr char kEnterScreen[] = "\x1b[?1049h\x1b[2J";
constexpr char kLeaveScreen[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

// Read and written by the signal handlers, so plain flags only.
volatile sig_atomic_t g_taken = 0;           // the run holds the terminal (kept while stopped)
volatile sig_atomic_t g_screen_entered = 0;  // the alternate screen is shown
volatile sig_atomic_t g_raw_input = 0;       // standard input is in raw mode
volatile sig_atomic_t g_can_raw = 0;         // g_raw_termios is set
volatile sig_atomic_t g_redraw = 0;          // the screen must be drawn afresh
termios g_saved_termios{};
termios g_raw_termios{};
// Where the screen is drawn: standard output, or the terminal the keys come
// from when standard output is a file (the user must see what waits for Enter).
volatile sig_atomic_t g_screen_fd = STDOUT_FILENO;

// The screen the program shows, drawn whenever the terminal is taken.
bool g_screen_shown = false;
TextScreen g_screen;

void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

// Async-signal-safe from here to the handlers: write and tcsetattr only.

// Sets the modes, riding out the signals that come meanwhile. A process in
// the background is stopped by the terminal here until it is in the
// foreground again.
bool SetModes(int fd, const termios& modes) {
  int result = 0;
  do {
    result = tcsetattr(fd, TCSANOW, &modes);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

void LeaveTerminal() {
  const int saved_errno = errno;
  if (g_screen_entered) WriteAll(g_screen_fd, kLeaveScreen, sizeof kLeaveScreen - 1);
  if (g_raw_input) SetModes(STDIN_FILENO, g_saved_termios);
  g_screen_entered = 0;
  g_raw_input = 0;
  errno = saved_errno;
}

void EnterTerminal() {
  const int saved_errno = errno;
  if (g_can_raw && SetModes(STDIN_FILENO, g_raw_termios)) g_raw_input = 1;
  if (isatty(g_screen_fd)) {
    WriteAll(g_screen_fd, kEnterScreen, sizeof kEnterScreen - 1);
    g_screen_entered = 1;
  }
  g_redraw = 1;
  errno = saved_errno;
}

void GiveBack() {
  LeaveTerminal();
  g_taken = 0;
}

struct sigaction Handler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  return action;
}

extern "C" void RestoreAndRaise(int signal_number) {
  GiveBack();
  const struct sigaction action = Handler(SIG_DFL);
  sigaction(signal_number, &action, nullptr);
  raise(signal_number);
}

// Ctrl-Z: the terminal back to the shell, then stopped as usual.
extern "C" void StopHere(int signal_number) {
  LeaveTerminal();
  const struct sigaction stop = Handler(SIG_DFL);
  struct sigaction ours {};
  sigaction(signal_number, &stop, &ours);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  // Resumed (SIGCONT has taken the terminal again).
  sigaction(signal_number, &ours, nullptr);
}

// Resumed after any stop: the terminal again if the run holds it.
extern "C" void Resume(int) {
  if (g_taken) EnterTerminal();
}

extern "C" void AskForRedraw(int) {
  g_redraw = 1;
}

// Installs `action` unless the signal is ignored (nohup stays nohup) or
// handled already (a run ends by its signals itself; a sanitizer reports).
void InstallWhereDefault(int signal_number, const struct sigaction& action) {
  struct sigaction old {};
  sigaction(signal_number, nullptr, &old);
  if (old.sa_handler == SIG_DFL) sigaction(signal_number, &action, nullptr);
}

void InstallHandlersOnce() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Every signal that ends a process: the terminal back before it does.
  for (int signal_number :
       {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
        SIGXFSZ, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP})
    InstallWhereDefault(signal_number, Handler(RestoreAndRaise));
  InstallWhereDefault(SIGTSTP, Handler(StopHere));
  const struct sigaction resume = Handler(Resume);
  sigaction(SIGCONT, &resume, nullptr);
  const struct sigaction redraw = Handler(AskForRedraw);
  sigaction(SIGWINCH, &redraw, nullptr);
  std::atexit(GiveBack);
}

// Keys one at a time, no echo; Ctrl-C, Ctrl-\ and Ctrl-Z still act.
void PrepareRawInput() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &g_saved_termios) != 0) return;
  g_raw_termios = g_saved_termios;
  g_raw_termios.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  g_raw_termios.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
  g_raw_termios.c_cc[VMIN] = 1;
  g_raw_termios.c_cc[VTIME] = 0;
  g_can_raw = 1;
}

// Setting a terminal's modes unchanged stops a background process until it
// is in the foreground, so nothing is drawn over the shell's own lines.
void WaitForTheForeground() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO}) {
    termios modes{};
    if (isatty(fd) && tcgetattr(fd, &modes) == 0) {
      SetModes(fd, modes);
      return;
    }
  }
}

struct TerminalSize {
  int rows = kTextRows;
  int columns = kTextColumns;
};

TerminalSize SizeNow() {
  TerminalSize size;
  winsize window{};
  if (ioctl(g_screen_fd, TIOCGWINSZ, &window) == 0 && window.ws_row > 0 && window.ws_col > 0) {
    size.rows = window.ws_row;
    size.columns = window.ws_col;
  }
  return size;
}

std::string MoveTo(int row, int column) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// The screen as far as it fits, autowrap off so that nothing scrolls; on a
// terminal smaller than 80×25 the last line it shows says so.
void Draw(bool afresh) {
  const TerminalSize size = SizeNow();
  const bool fits = size.rows >= kTextRows && size.columns >= kTextColumns;
  const int rows = fits ? kTextRows : std::min(kTextRows, size.rows - 1);
  const int columns = std::min(kTextColumns, size.columns);
  std::string out = "\x1b[?25l\x1b[?7l";
  if (afresh) out += "\x1b[2J";
  for (int row = 0; row < rows; ++row) {
    out += MoveTo(row, 0);
    AppendRowAsUtf8(g_screen, row, out, columns);
  }
  if (!fits) {
    out += MoveTo(rows, 0) + "\x1b[7m" + ClippedScreenNote(size.columns, size.rows) + "\x1b[0m\x1b[K";
  }
  if (g_screen.cursorRow < rows && g_screen.cursorColumn < columns) {
    out += MoveTo(g_screen.cursorRow, g_screen.cursorColumn) + "\x1b[?25h";
  }
  WriteAll(g_screen_fd, out.data(), out.size());
}

void PrintPlainScreen() {
  std::string text = TextScreenAsUtf8(g_screen);
  while (text.size() >= 2 && text.ends_with("\n\n")) text.pop_back();
  if (text != "\n") WriteAll(STDOUT_FILENO, text.data(), text.size());
}

// Redraws the screen if a signal asked for it (resize, resume).
void RedrawIfAsked() {
  if (!g_redraw) return;
  g_redraw = 0;
  if (g_screen_entered) Draw(true);
}

}  // namespace

bool TerminalKeyPending() {
  return TerminalTaken() && TerminalInputPending();
}

void TerminalWaitInput(int timeout_ms) {
  RedrawIfAsked();
  WaitForTerminalInput(timeout_ms);
}

bool TerminalPollKeys() {
  RedrawIfAsked();
  return PollTerminalKeys();
}

bool TerminalTaken() {
  return g_taken != 0;
}

// The terminal the keys are read from, when standard output is none.
void ChooseScreen() {
  if (isatty(STDOUT_FILENO) || !isatty(STDIN_FILENO)) return;
  const int fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) g_screen_fd = fd;
}

void TerminalBegin() {
  if (g_taken) return;
  InstallHandlersOnce();
  if (g_screen_fd == STDOUT_FILENO) ChooseScreen();
  WaitForTheForeground();
  PrepareRawInput();
  g_taken = 1;
  EnterTerminal();
  RedrawIfAsked();
}

void TerminalShow(const TextScreen& screen) {
  g_screen = screen;
  g_screen_shown = true;
  if (g_screen_entered) Draw(false);
}

void TerminalGiveBack() {
  GiveBack();
  g_screen_shown = false;
}

void TerminalRestore() {
  // Left on the user's own screen, or in the file standard output names.
  const bool print_plain = g_screen_shown;
  GiveBack();
  ForgetTerminalInput();
  if (print_plain) PrintPlainScreen();
  g_screen_shown = false;
}
