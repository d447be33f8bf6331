// What the terminal's screen and input halves share.
#pragma once

// Set between TerminalBegin and TerminalRestore.
bool TerminalTaken();
// Forgets the input of the run that ends (bytes half-read, a waiting read,
// the end of input: the next run looks again).
void ForgetTerminalInput();
