// Running a program on the machine: settings, backend, the program's end.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_exit.h"  // ProgramEnd, the exit codes

class Backend;
struct BackendSettings;
struct FoundLine;

// What a program's main passes: the backend its build shows runs with
// (MakeShowingBackend, platform/backends.h).
using BackendMaker = std::unique_ptr<Backend> (*)(const BackendSettings& settings);

// Runs `body` as a program titled `title` with the given command line (argv[0]
// the program's name), shown by the backend `showing` makes unless the
// settings ask for a headless run. Returns the exit code: the program's own,
// 2 for a bad key script, 1 when no display can be had (or no backend to
// show the run is given), kOutputNotWrittenExitCode when the program ended
// well but a file the run writes (trace, snapshot) could not be written; 0
// after --help or --version, which are answered first
// (platform/program_help.h).
int RunProgram(const char* title, int argc, const char* const* argv, void (*body)(),
               BackendMaker showing = nullptr);

// Called before RunProgram by a program whose one parameter names the file
// it shows: a file dropped on its window then ends the run as if the window
// had been closed, and it starts again with that file as its one parameter.
void TakeDroppedFiles();
bool ProgramTakesDroppedFiles();

// Called before RunProgram by a program that offers the issue's search: the
// window's find line (Ctrl+F) asks `finder` for the lines it finds for what
// was typed, and opens one by starting the program again in place with the
// line's start keys. For the one RunProgram after it.
using IssueFinder = std::vector<FoundLine> (*)(std::string_view typed);
void OfferFind(IssueFinder finder);
