#include "platform/trace.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "platform/machine/current_run.h"
#include "platform/machine/output_file.h"

namespace {
OutputFile g_trace;
}

bool OpenTrace(const std::string& path, std::string& reason) {
  std::string earlier_path;
  std::string earlier_reason;
  CloseTrace(earlier_path, earlier_reason);
  if (path.empty()) return true;
  if (!BeginOutputFile(path, g_trace, reason)) return false;
  KeepIfEndedAtOnce(g_trace);
  return true;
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

bool CloseTrace(std::string& path, std::string& reason) {
  if (g_trace.stream == nullptr) return true;
  const bool written = FinishOutputFile(g_trace, true, reason);
  path = g_trace.path;
  g_trace = OutputFile{};
  return written;
}
