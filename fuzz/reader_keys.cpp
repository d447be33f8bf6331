// The magazine, with the access code as its parameter when a run asks for one.
#include "fuzz/program_keys_fuzz.h"
#include "reader/run_reader.h"

const FuzzedProgram kFuzzedProgram{RunReader, "reader", "fuzz-code"};
