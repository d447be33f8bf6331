// The logo intro as a function that runs it in this process: the command line
// in, the exit code out. Its main, the tests and soak runs run it through this.
#pragma once

#include "platform/program.h"

// Shown by the backend `showing` makes (its main passes its build's).
int RunIntro(int argc, const char* const* argv, BackendMaker showing);
// With no backend to show it: headless runs only.
int RunIntro(int argc, const char* const* argv);

namespace intro {

// The intro's own body, as RunIntro runs it: mode 12h, the credit, then one
// frame per refresh until a key waits; mode 3 and return code 1. The key stays
// in the keyboard buffer.
void IntroProgram();

}  // namespace intro
