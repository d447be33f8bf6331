// The terminal the program was started from, as a service of its own: text
// screens on its alternate screen with PC characters as Unicode, keys from raw
// input (or whatever bytes a pipe brings), and the user's own terminal
// restored on every way out (end, error, signals). The terminal is taken only
// while a text screen waits for the user, and only in the foreground; Ctrl-Z
// gives it back until the program is resumed, a resize redraws, and a
// terminal smaller than 80×25 shows the screen clipped with a line saying so.
// Only the text path in core uses it; all of its state stays in
// platform/terminal/.
#pragma once

#include "platform/keyboard.h"
#include "platform/text_screen.h"

// Whether the run has a terminal on standard input or output, or keys
// coming on standard input from a pipe or file; false for a program started
// from a desktop menu.
bool TerminalOrKeysThere();
// Takes the terminal and shows the text screen there; idempotent. A program
// in the background is stopped here until it is brought to the foreground,
// as other full-screen programs of the terminal are.
void TerminalBegin();
// Whether the terminal is taken.
bool TerminalTaken();
// Keeps the text screen and its cursor, shown while the terminal is taken.
void TerminalShow(const TextScreen& screen);
// Moves bytes typed in the terminal into the keyboard buffer (escape
// sequences of the arrow and function keys become extended keys). Returns
// false when standard input has ended.
bool TerminalPollKeys();
// Waits up to timeout_ms for input (less when the screen must be redrawn).
void TerminalWaitInput(int timeout_ms);
// Whether a key waits unread in the terminal. Keys stay there until a key
// read waits for one, so a key-waiting test leaves them for whoever reads
// next (the shell, once the program has ended). False until TerminalBegin.
bool TerminalKeyPending();
// Set while a key read waits: TerminalPollKeys takes keys only then, one at a
// time.
void TerminalKeyReadWaiting(bool waiting);
// Gives the terminal back for now, the text screen gone (graphics mode has the
// window and its keys); TerminalBegin takes it again.
void TerminalGiveBack();
// Gives the terminal back as it was at the end of a run; a key typed but not
// read stays for the shell. When the run ends on a text screen, its lines
// are printed plainly then, below the user's own lines, trailing blank lines
// dropped, as DOS would leave them.
void TerminalRestore();
