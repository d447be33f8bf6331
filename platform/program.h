// Running a program on the machine: settings, backend, the program's end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Backend;
struct BackendSettings;

// What a program's main passes: the backend its build shows runs with
// (MakeShowingBackend, platform/backends.h).
using BackendMaker = std::unique_ptr<Backend> (*)(const BackendSettings& settings);

// Thrown by Halt and the like to end the program; caught by RunProgram.
struct ProgramEnd {
  std::int16_t code;
};

// The exit code of a run whose program ended well but one of whose output
// files (trace, snapshot) could not be written: the DOS run-time "disk write
// error", beside the read error (100) of files that could not be read.
inline constexpr int kOutputNotWrittenExitCode = 101;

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

// Ends the run as if the window had been closed (exit code 0).
[[noreturn]] void EndRunByUser();

// Ends the process at once, for a run whose backend is lost (the X server
// gone): the final snapshot and the trace finished, the terminal given back,
// `message` said, exit with `code`. Never touches the backend again.
[[noreturn]] void EndRunAtOnce(int code, const std::string& message);

// Called before RunProgram by a program whose one parameter names the file
// it shows: a file dropped on its window then ends the run as if the window
// had been closed, and it starts again with that file as its one parameter.
void TakeDroppedFiles();
bool ProgramTakesDroppedFiles();
