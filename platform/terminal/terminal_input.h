// The input half of the terminal, which the screen half (terminal_screen.cpp)
// calls: the face's waits and polls there redraw the screen first when it
// was resized.
#pragma once

// Forgets the input of the run that ends (bytes half-read, a waiting read,
// the end of input: the next run looks again).
void ForgetTerminalInput();
// TerminalKeyPending, TerminalWaitInput and TerminalPollKeys of terminal.h,
// but for the terminal being taken and the redraw.
bool TerminalInputPending();
void WaitForTerminalInput(int timeout_ms);
bool PollTerminalKeys();
