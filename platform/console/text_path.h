// The one path of text screens and of the keys typed while one is shown. A run
// shows its text screens either in the terminal it was started from (window
// runs that have one) or through its backend (a window run with no terminal
// draws them in its window; headless runs show them nowhere: snapshots read
// the cells); the choice is made here when the run begins.
// The terminal is taken only when a text screen waits for the user (a key
// read, or key tests with nothing else to do), and given back when graphics
// mode begins. In graphics mode keys and waits are always the backend's.
#pragma once

#include "platform/console/idle_rule.h"

// `terminal_may_show`: the backend leaves text screens to the terminal the
// run was started from, when it has one.
void BeginTextPath(bool terminal_may_show);
// Gives the terminal back if the run took it; a run that ends on a text
// screen leaves its lines printed plainly there. Between runs text screens go
// to the backend.
void EndTextPath();

// Graphics mode begins: the window has the keys, the terminal goes back to
// the user, the text screen is gone, and the lines held for the user are
// said.
void GraphicsModeBegins();

// Whether the run's text screens go to its backend rather than the terminal.
bool TextScreensGoToBackend();

// Shows the text screen as it is now; nothing in graphics mode.
void ShowTextScreen();

// Called by every key test and key read before it looks at the keyboard: the
// backend's input, then on the terminal's text screens a key typed there. A
// closed standard input ends the run as a closed window does.
void PollKeys();
// A key typed in the terminal that is not in the keyboard buffer yet: on text
// screens it counts as waiting, and stays for whoever reads next.
bool TerminalKeyWaiting();
// What a key-waiting test that found no key waits for.
void WaitAfterEmptyKeyTest(EmptyKeyTest test);
// What a key read waits for while the keyboard buffer is empty.
void WaitForKeys();

// Marks a key read under way: the terminal hands keys over only then.
struct KeyReadUnderWay {
  KeyReadUnderWay();
  ~KeyReadUnderWay();
  KeyReadUnderWay(const KeyReadUnderWay&) = delete;
  KeyReadUnderWay& operator=(const KeyReadUnderWay&) = delete;
};
