#include "platform/console/end_signals.h"

#include <signal.h>
#include <unistd.h>

#include "platform/program_exit.h"
#include "platform/terminal.h"
#include "platform/trace.h"

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t g_end_signal = 0;
struct sigaction g_before[3];
bool g_caught[3] = {};

// Async-signal-safe: a flag the first time, an end at once the second.
extern "C" void NoteEndSignal(int signal_number) {
  if (g_end_signal == 0) {
    g_end_signal = signal_number;
    return;
  }
  RemoveTraceTemporary();
  TerminalGiveBack();
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

}  // namespace

void CatchEndSignals() {
  g_end_signal = 0;
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i) {
    g_caught[i] = sigaction(kEndSignals[i], nullptr, &g_before[i]) == 0 && g_before[i].sa_handler == SIG_DFL;
    if (g_caught[i]) sigaction(kEndSignals[i], &action, nullptr);
  }
}

void ReleaseEndSignals() {
  for (int i = 0; i < 3; ++i)
    if (g_caught[i]) sigaction(kEndSignals[i], &g_before[i], nullptr);
  for (bool& caught : g_caught) caught = false;
}

void EndRunIfSignalled() {
  if (g_end_signal != 0) throw ProgramEnd{static_cast<std::int16_t>(128 + g_end_signal)};
}

int EndSignal() {
  return g_end_signal;
}

const char* EndSignalName(int signal_number) {
  switch (signal_number) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
  }
  return "?";
}
