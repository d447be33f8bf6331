#include "platform/core/end_signals.h"

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include "platform/core/output_file.h"
#include "platform/program.h"
#include "platform/terminal.h"

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// How long a run has, after the first signal and after another, to reach
// its end and finish its outputs by itself: the first is plenty for any
// wait to wake; another (a closing terminal sends two) gives what is under
// way a few hundred milliseconds.
constexpr long kEndWithinUs = 3'000'000;
constexpr long kEndAnotherWithinUs = 400'000;

volatile sig_atomic_t g_end_signal = 0;
struct sigaction g_before[3];
bool g_caught[3] = {};
struct sigaction g_before_alarm;
volatile sig_atomic_t g_alarm_ours = 0;

// Async-signal-safe from here to the handlers.

// The run ends now: the trace as far as it goes, other temporaries
// removed, the terminal given back, and the process ended by the signal.
void EndAtOnce(int signal_number) {
  EndOutputsAtOnce();
  TerminalGiveBack();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  raise(signal_number);
}

long MicrosecondsLeft(const itimerval& timer) {
  return static_cast<long>(timer.it_value.tv_sec) * 1'000'000 + static_cast<long>(timer.it_value.tv_usec);
}

extern "C" void TimeIsUp(int) {
  EndAtOnce(g_end_signal);
}

// The run ends at once unless it has ended by itself within `time_us`; an
// earlier limit stays.
void EndWithin(long time_us) {
  if (g_alarm_ours == 0) {
    struct sigaction action {};
    action.sa_handler = TimeIsUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &g_before_alarm);
    g_alarm_ours = 1;
  }
  itimerval timer{};
  getitimer(ITIMER_REAL, &timer);
  const long left_us = MicrosecondsLeft(timer);
  if (left_us > 0 && left_us <= time_us) return;
  timer = itimerval{};
  timer.it_value.tv_sec = time_us / 1'000'000;
  timer.it_value.tv_usec = time_us % 1'000'000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

extern "C" void NoteEndSignal(int signal_number) {
  if (g_end_signal == 0) {
    g_end_signal = signal_number;
    EndWithin(kEndWithinUs);
  } else {
    EndWithin(kEndAnotherWithinUs);
  }
}

}  // namespace

void CatchEndSignals() {
  g_end_signal = 0;
  // One at a time, in the order they came.
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  for (const int end_signal : kEndSignals) sigaddset(&action.sa_mask, end_signal);
  sigaddset(&action.sa_mask, SIGALRM);
  for (int i = 0; i < 3; ++i) {
    g_caught[i] = sigaction(kEndSignals[i], nullptr, &g_before[i]) == 0 && g_before[i].sa_handler == SIG_DFL;
    if (g_caught[i]) sigaction(kEndSignals[i], &action, nullptr);
  }
}

void ReleaseEndSignals() {
  for (int i = 0; i < 3; ++i)
    if (g_caught[i]) sigaction(kEndSignals[i], &g_before[i], nullptr);
  for (bool& caught : g_caught) caught = false;
  if (g_alarm_ours != 0) {
    const itimerval stopped{};
    setitimer(ITIMER_REAL, &stopped, nullptr);
    sigaction(SIGALRM, &g_before_alarm, nullptr);
    g_alarm_ours = 0;
  }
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
