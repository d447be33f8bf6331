#pragma once

// The magazine as a program: returns its exit code.
int RunReader(int argc, const char* const* argv);
