#include "platform/console.h"

#include <string>

#include "platform/console/end_signals.h"
#include "platform/console/idle_rule.h"
#include "platform/console/text_path.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/machine/activity.h"
#include "platform/machine/current_run.h"
#include "platform/machine/drawing_time.h"
#include "platform/run_keys.h"
#include "platform/screen_announcement.h"
#include "platform/text_screen.h"
#include "platform/trace.h"

namespace {

std::uint16_t g_speaker_hz = 0;
KeyTestHistory g_key_tests;

void NextRow(TextScreen& screen) {
  screen.cursorColumn = 0;
  if (screen.cursorRow < kTextRows - 1) {
    ++screen.cursorRow;
    return;
  }
  for (int row = 0; row + 1 < kTextRows; ++row) screen.cells[row] = screen.cells[row + 1];
  screen.cells[kTextRows - 1].fill(' ');
}

// The program waits for a key with every key taken: its screen is looked
// at, once while nothing happens, for what is said of it and for the run's keys.
void NoteSettled() {
  if (NoteSettledScreen(ActivityCount())) NoteRunScreen(ShownScreenNumber());
}

}  // namespace

void ResetConsole() {
  g_speaker_hz = 0;
  g_key_tests = KeyTestHistory{};
}

void ClrScr() {
  ClearTextScreen();
  ShowTextScreen();
}

void GotoXY(std::int16_t column, std::int16_t row) {
  if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return;
  Text().cursorColumn = column - 1;
  Text().cursorRow = row - 1;
  ShowTextScreen();
}

void WriteText(std::string_view text) {
  TextScreen& screen = Text();
  for (char c : text) {
    screen.cells[screen.cursorRow][screen.cursorColumn] = static_cast<std::uint8_t>(c);
    if (++screen.cursorColumn == kTextColumns) NextRow(screen);
  }
  ShowTextScreen();
}

bool KeyPressed() {
  PayDrawingTime();
  PollKeys();
  if (KeyWaiting() || TerminalKeyWaiting()) {
    g_key_tests.lastTestFoundKey = true;
    return true;
  }
  // A picture changed since the last test counts as activity; one drawn over
  // and back does not.
  if (ScreenMovedOn()) CountActivity();
  const EmptyKeyTest test = NoteEmptyKeyTest(g_key_tests, ActivityCount());
  if (test.idle) NoteSettled();
  WaitAfterEmptyKeyTest(test);
  return false;
}

char ReadKey() {
  const KeyReadUnderWay reading;
  PayDrawingTime();
  PollKeys();
  while (!KeyWaiting()) {
    NoteSettled();
    WaitForKeys();
    PollKeys();
  }
  return PopKeyCharacter();
}

void Sound(std::uint16_t freq_hz) {
  if (freq_hz == g_speaker_hz) return;
  PayDrawingTime();
  g_speaker_hz = freq_hz;
  CountActivity();
  CurrentRun().Speaker(freq_hz);
  if (freq_hz == 0) {
    TraceEvent("silence");
  } else {
    TraceEvent("tone", std::to_string(freq_hz));
  }
}

void NoSound() {
  Sound(0);
}

void Delay(std::uint16_t delay_ms) {
  PayDrawingTime();
  CurrentRun().PassTime(std::uint64_t{delay_ms} * 1000);
  EndRunIfSignalled();
}
