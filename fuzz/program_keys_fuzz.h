// The program whose keys program_keys_fuzz.cpp plays: each fuzz target
// links one definition.
#pragma once

struct FuzzedProgram {
  int (*run)(int argc, const char* const* argv);
  const char* name;
  const char* parameter;  // the one command-line parameter a run may get
};

extern const FuzzedProgram kFuzzedProgram;
