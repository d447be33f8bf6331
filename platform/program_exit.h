// How a program's run ends, as values: thrown to end it, and the exit code
// of a run whose outputs could not all be written. Whatever ends a run
// (Halt, a closed window, a signal, a spent key script) throws ProgramEnd;
// RunProgram catches it.
#pragma once

#include <cstdint>

struct ProgramEnd {
  std::int16_t code;
};

// The exit code of a run whose program ended well but one of whose output
// files (trace, snapshot) could not be written: the DOS run-time "disk write
// error", beside the read error (100) of files that could not be read.
inline constexpr int kOutputNotWrittenExitCode = 101;
