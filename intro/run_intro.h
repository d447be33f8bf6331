// The logo intro as a function that runs it in this process: the command line
// in, the exit code out. Its main, the tests and soak runs run it through this.
#pragma once

int RunIntro(int argc, const char* const* argv);

namespace intro {

// The intro's own body, as RunIntro runs it: mode 12h, the credit, then one
// frame per refresh until a key waits; mode 3 and return code 1. The key stays
// in the keyboard buffer.
void IntroProgram();

}  // namespace intro
