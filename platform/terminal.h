// The terminal the program was started from, for the text screens of window
// runs: the alternate screen, raw input, PC characters as Unicode, and the
// user's own terminal restored on every way out (end, error, signals).
#pragma once

#include "platform/keyboard.h"
#include "platform/text_screen.h"

// Takes the terminal when the first text screen is shown; idempotent.
void TerminalBegin();
// Mirrors the text screen and its cursor.
void TerminalShow(const TextScreen& screen);
// Moves bytes typed in the terminal into the keyboard buffer (escape
// sequences of the arrow and function keys become extended keys). Returns
// false when standard input has ended.
bool TerminalPollKeys();
// Waits up to timeout_ms for input.
void TerminalWaitInput(int timeout_ms);
// Whether a key waits unread in the terminal. Keys stay there until a key
// read waits for one, so a key-waiting test leaves them for whoever reads
// next (the shell, once the program has ended). False until TerminalBegin.
bool TerminalKeyPending();
// Set by the console's key read while it waits: TerminalPollKeys takes keys
// only then, one at a time.
void TerminalKeyReadWaiting(bool waiting);
// Gives the terminal back as it was; a key typed but not read stays for the shell.
void TerminalRestore();
