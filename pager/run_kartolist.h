// The text pager as a function that runs it in this process: the command line
// in, the exit code out. Its main, the tests, soak runs and fuzz targets all
// run it through this.
#pragma once

#include "platform/program.h"

// Shown by the backend `showing` makes (its main passes its build's).
int RunKartolist(int argc, const char* const* argv, BackendMaker showing);
// With no backend to show it: headless runs only.
int RunKartolist(int argc, const char* const* argv);
