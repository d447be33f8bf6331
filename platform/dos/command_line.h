// The command line RunProgram was given, kept for ParamStr and ParamCount,
// and the program's name that messages begin with.
#pragma once

void SetCommandLine(int argc, const char* const* argv);
// The last part of argv[0], else the program's title.
const char* ProgramName();
