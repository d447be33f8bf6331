#include "platform/console/text_path.h"

#include "platform/console/end_signals.h"
#include "platform/machine/activity.h"
#include "platform/machine/current_run.h"
#include "platform/machine/screen_mode.h"
#include "platform/program_exit.h"
#include "platform/terminal.h"
#include "platform/terminal/user_lines.h"
#include "platform/text_screen.h"

namespace {

// How long a key read on a text screen waits for the terminal at a time.
constexpr int kTerminalWaitMs = 100;

enum class TextScreenRoute { Terminal, Backend };

TextScreenRoute g_route = TextScreenRoute::Backend;

bool TerminalHasTheKeys() {
  return g_route == TextScreenRoute::Terminal && !InGraphicsMode();
}

}  // namespace

// Window runs show them in the terminal they were started from, or in the
// window when there is none; headless runs have no screen of their own; a web
// page has no terminal and draws them.
void BeginTextPath(bool terminal_may_show) {
  g_route = terminal_may_show && TerminalOrKeysThere() ? TextScreenRoute::Terminal : TextScreenRoute::Backend;
}

void EndTextPath() {
  if (g_route == TextScreenRoute::Terminal) TerminalRestore();
  g_route = TextScreenRoute::Backend;
  SayHeldLines();
}

void GraphicsModeBegins() {
  if (g_route != TextScreenRoute::Terminal) return;
  TerminalGiveBack();
  SayHeldLines();
}

bool TextScreensGoToBackend() {
  return g_route == TextScreenRoute::Backend;
}

void ShowTextScreen() {
  CountActivity();
  if (InGraphicsMode()) return;
  if (g_route == TextScreenRoute::Terminal) {
    TerminalShow(Text());
  } else {
    CurrentRun().TextScreenChanged();
  }
}

void PollKeys() {
  EndRunIfSignalled();
  // Either ends the run as a closed window does.
  if (!CurrentRun().PollInput()) throw ProgramEnd{0};
  if (TerminalHasTheKeys() && !TerminalPollKeys()) throw ProgramEnd{0};
}

bool TerminalKeyWaiting() {
  // Only a run that took the terminal has any there.
  return !InGraphicsMode() && TerminalKeyPending();
}

void WaitAfterEmptyKeyTest(EmptyKeyTest test) {
  if (!TerminalHasTheKeys()) {
    CurrentRun().AfterEmptyKeyTest(test.idle, test.waiting);
  } else if (test.idle) {
    TerminalBegin();
    TerminalWaitInput(test.waiting ? -1 : 1);
  }
}

void WaitForKeys() {
  if (!TerminalHasTheKeys()) {
    CurrentRun().WaitForKey();
  } else {
    TerminalBegin();
    TerminalWaitInput(kTerminalWaitMs);
  }
}

KeyReadUnderWay::KeyReadUnderWay() {
  TerminalKeyReadWaiting(true);
}

KeyReadUnderWay::~KeyReadUnderWay() {
  TerminalKeyReadWaiting(false);
}
