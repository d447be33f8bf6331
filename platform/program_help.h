// What a program answers to --help and --version, before it runs.
#pragma once

#include <optional>

// A program's own part of its --help: what it takes, what it is, its keys
// and any settings of its own. The settings every program reads are added.
struct ProgramHelp {
  const char* parameters;  // the command line after the name, e.g. "[FILE]"
  const char* summary;     // one line
  const char* keys;        // a line a key, each ending in a newline
  const char* settings;    // the program's own, a line each; may be empty
  const char* manual;      // the manual page, e.g. "kwadryna(6)"
};

// The help of the next run; RunProgram uses it once.
void SetProgramHelp(const ProgramHelp& help);

// When the first parameter is --help or --version, prints the answer on
// standard output and returns the run's exit code: 0, or 3 when the answer
// could not be written. Otherwise nothing: the parameters are the program's.
std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv);
