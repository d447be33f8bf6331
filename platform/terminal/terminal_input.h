// The input half's part that the screen half calls.
#pragma once

// Forgets the input of the run that ends (bytes half-read, a waiting read,
// the end of input: the next run looks again).
void ForgetTerminalInput();
