// The text pager as a function that runs it in this process: the command line
// in, the exit code out. Its main, the tests, soak runs and fuzz targets all
// run it through this.
#pragma once

int RunKartolist(int argc, const char* const* argv);
