#pragma once

// The logo intro as a program: returns its exit code.
int RunIntro(int argc, const char* const* argv);
