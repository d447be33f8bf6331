#include "platform/outputs/run_end.h"

#include "platform/dos/command_line.h"
#include "platform/machine/quoted_text.h"
#include "platform/program_exit.h"
#include "platform/snapshot.h"
#include "platform/terminal/user_lines.h"
#include "platform/trace.h"

namespace {
std::string g_final_snapshot;
bool g_final_written = false;
bool g_output_failed = false;
}  // namespace

void SetFinalSnapshotPath(const std::string& path) {
  g_final_snapshot = path;
  g_final_written = false;
}

void WriteFinalSnapshotOnce() {
  if (g_final_snapshot.empty() || g_final_written) return;
  g_final_written = true;
  std::string reason;
  if (!WriteScreenSnapshotAsNamed(g_final_snapshot, reason))
    ReportOutputFailure("the snapshot", g_final_snapshot, reason);
}

void ForgetOutputFailures() {
  g_output_failed = false;
}

void ReportOutputFailure(const std::string& what, const std::string& path, const std::string& reason) {
  g_output_failed = true;
  SayToUser(std::string(ProgramName()) + ": cannot write " + what + " " + Quoted(path) + ": " + reason);
}

int ExitCodeAfterOutputs(int code) {
  return code == 0 && g_output_failed ? kOutputNotWrittenExitCode : code;
}

void FinishTrace() {
  std::string path;
  std::string reason;
  if (!CloseTrace(path, reason)) ReportOutputFailure("the trace", path, reason);
}
