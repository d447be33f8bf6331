// Running a program on the machine: settings, backend, the program's end.
#pragma once

#include <cstdint>

// Thrown by Halt and the like to end the program; caught by RunProgram.
struct ProgramEnd {
  std::int16_t code;
};

// Runs `body` as a program titled `title` with the given command line (argv[0]
// the program's name). Returns the exit code: the program's own, 2 for a bad
// key script or setting, 1 when no display can be had; 0 after --help or
// --version, which are answered first (platform/program_help.h).
int RunProgram(const char* title, int argc, const char* const* argv, void (*body)());

// Ends the run as if the window had been closed (exit code 0).
[[noreturn]] void EndRunByUser();
