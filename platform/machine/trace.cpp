#include "platform/trace.h"

#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "platform/machine/current_run.h"
#include "platform/machine/output_file.h"
#include "platform/outputs/run_end.h"

namespace {
OutputFile g_trace;
}

void OpenTrace(const char* path) {
  CloseTrace();
  if (path == nullptr || *path == '\0') return;
  std::string reason;
  if (!BeginOutputFile(path, g_trace, reason)) ReportOutputFailure("the trace", path, reason);
}

void TraceEvent(std::string_view event, std::string_view args) {
  if (g_trace.stream == nullptr || g_trace.failure != 0) return;
  std::fprintf(g_trace.stream, "%" PRIu64 " %.*s", CurrentRun().NowMs(), static_cast<int>(event.size()),
               event.data());
  if (!args.empty()) std::fprintf(g_trace.stream, " %.*s", static_cast<int>(args.size()), args.data());
  std::fputc('\n', g_trace.stream);
  // Flushed line by line, so a run that crashes still leaves its trace (under
  // the temporary name).
  if (std::fflush(g_trace.stream) != 0) NoteWriteFailure(g_trace);
}

void CloseTrace() {
  if (g_trace.stream == nullptr) return;
  std::string reason;
  if (!FinishOutputFile(g_trace, true, reason)) ReportOutputFailure("the trace", g_trace.path, reason);
  g_trace = OutputFile{};
}

void RemoveTraceTemporary() {
  if (g_trace.stream != nullptr) unlink(g_trace.tempPath.c_str());
}
