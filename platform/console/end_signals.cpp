#include "platform/console/end_signals.h"

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include "platform/machine/output_file.h"
#include "platform/program_exit.h"
#include "platform/terminal.h"

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Once a signal has come, an alarm every tenth of a second wakes whatever
// wait the run is in (one the signal itself came just too early for too),
// so that it sees the signal at once. The run has three seconds to reach
// its end and finish its outputs; another signal (a closing terminal sends
// two) leaves what is under way a few hundred milliseconds.
constexpr long kTickUs = 100'000;
constexpr int kEndWithinTicks = 30;
constexpr int kEndAnotherWithinTicks = 4;

volatile sig_atomic_t g_end_signal = 0;
volatile sig_atomic_t g_ticks_left = 0;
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

// Interrupting it is what wakes a wait; past the last tick the run ends.
extern "C" void Tick(int) {
  g_ticks_left = g_ticks_left - 1;
  if (g_ticks_left <= 0) EndAtOnce(g_end_signal);
}

// The waits (poll, sleeps) wake for every signal; what is written on the way
// out is not cut short by one.
void StartTicking() {
  struct sigaction action {};
  action.sa_handler = Tick;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, &g_before_alarm);
  g_alarm_ours = 1;
  itimerval ticks{};
  ticks.it_value.tv_usec = kTickUs;
  ticks.it_interval.tv_usec = kTickUs;
  setitimer(ITIMER_REAL, &ticks, nullptr);
}

extern "C" void NoteEndSignal(int signal_number) {
  if (g_end_signal == 0) {
    g_end_signal = signal_number;
    g_ticks_left = kEndWithinTicks;
    StartTicking();
  } else if (g_ticks_left > kEndAnotherWithinTicks) {
    g_ticks_left = kEndAnotherWithinTicks;
  }
}

}  // namespace

void CatchEndSignals() {
  g_end_signal = 0;
  // One at a time, in the order they came.
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  action.sa_flags = SA_RESTART;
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
