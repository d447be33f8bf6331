// Kartolist, on one of the disk's articles when a run asks for a parameter.
#include "fuzz/program_keys_fuzz.h"
#include "pager/run_kartolist.h"

const FuzzedProgram kFuzzedProgram{RunKartolist, "Kartolist", "21.txt"};
