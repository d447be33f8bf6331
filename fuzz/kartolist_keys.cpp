// Kartolist, on one of the disk's articles when a run asks for a parameter.
#include "fuzz/program_keys_fuzz.h"
#include "issue/disk_programs.h"

const FuzzedProgram kFuzzedProgram{RunKartolist, "Kartolist", "21.txt"};
