// The programs of the disk, each also a function that runs it in this
// process: the command line in, the exit code out. Each is defined by its
// program's library (kw_reader, kw_pager, kw_intro); tests, soak runs,
// benchmarks and fuzz targets drive the programs through these alone.
#pragma once

// The magazine.
int RunReader(int argc, const char* const* argv);
// The text pager.
int RunKartolist(int argc, const char* const* argv);
// The logo intro.
int RunIntro(int argc, const char* const* argv);
