// What the terminal's screen and input halves share.
#pragma once

// Forgets the input of the run that ends (bytes half-read, a waiting read,
// the end of input: the next run looks again).
void ForgetTerminalInput();
// Redraws the screen if a signal asked for it (resize, resume).
void RedrawIfAsked();
