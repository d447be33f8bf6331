// What RunProgram sets up and tears down around one run; the services keep
// their state here so that several runs in one process start alike.
#pragma once

#include <string>

#include "platform/backend.h"

// The backend of the run, or null between runs.
void SetCurrentBackend(Backend* backend);

// Speaker off, no key test made yet.
void ResetConsole();

void SetProgramTitle(const char* title);
void ResetVideoMode();

void SetCommandLine(int argc, const char* const* argv);
// The program's name for messages: the last part of argv[0], else the title.
const char* ProgramName();

// The last screen, written when the run ends (empty path: none).
void SetFinalSnapshotPath(const std::string& path);
// Writes it unless it has been written in this run already.
void WriteFinalSnapshotOnce();

// A file the run writes could not be written: said to the user, and a run
// that would end with 0 ends with kOutputNotWrittenExitCode instead.
void ReportOutputFailure(const std::string& what, const std::string& path, const std::string& reason);
void ForgetOutputFailures();
int ExitCodeAfterOutputs(int code);

// Ends the process at once, for a run whose backend is lost (the X server
// gone): the final snapshot and the trace finished, the terminal given back,
// `message` said, exit with `code`. Never touches the backend again.
[[noreturn]] void EndRunAtOnce(int code, const std::string& message);

// A line for standard error, printed once the terminal is given back.
void SetEndMessage(const std::string& message);
std::string TakeEndMessage();
