// The magazine as a function that runs it in this process: the command line
// in, the exit code out. Its main, the tests, soak runs, benchmarks and fuzz
// targets all run it through this.
#pragma once

int RunReader(int argc, const char* const* argv);
