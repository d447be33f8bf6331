// What a run leaves when it ends: the last screen as a snapshot, the trace
// finished, and exit code 101 when a file the run writes could not be
// written.
#pragma once

#include <string>

// The last screen, written when the run ends in the format its name says
// (empty path: none).
void SetFinalSnapshotPath(const std::string& path);
// Writes it unless it has been written in this run already.
void WriteFinalSnapshotOnce();

// A file the run writes could not be written: said to the user, and a run
// that would end with 0 ends with kOutputNotWrittenExitCode instead.
void ReportOutputFailure(const std::string& what, const std::string& path, const std::string& reason);
void ForgetOutputFailures();
int ExitCodeAfterOutputs(int code);

// The trace written whole, or the failure to write it reported.
void FinishTrace();
