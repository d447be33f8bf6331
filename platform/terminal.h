// The terminal the program was started from, as a service of its own: text
// screens on its alternate screen with PC characters as Unicode, keys from raw
// input (or whatever bytes a pipe brings), and the user's own terminal
// restored on every way out (end, error, signals). Only the text path in core
// uses it; all of its state stays in platform/terminal/.
#pragma once

#include "platform/keyboard.h"
#include "platform/text_screen.h"

// Takes the terminal (TerminalShow does so itself when needed); idempotent.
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
// Set while a key read waits: TerminalPollKeys takes keys only then, one at a
// time.
void TerminalKeyReadWaiting(bool waiting);
// Gives the terminal back as it was; a key typed but not read stays for the shell.
void TerminalRestore();
