// The intro's own body, as RunIntro runs it.
#pragma once

namespace intro {

// Mode 12h, the credit, then one frame per refresh until a key waits; mode 3
// and return code 1. The key stays in the keyboard buffer.
void IntroProgram();

}  // namespace intro
