#include "platform/trace.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/backend.h"

namespace {
std::FILE* g_trace = nullptr;
}

void OpenTrace(const char* path) {
  CloseTrace();
  if (path == nullptr || *path == '\0') return;
  g_trace = std::fopen(path, "w");
  if (g_trace == nullptr) std::fprintf(stderr, "cannot write the trace %s: %s\n", path, std::strerror(errno));
}

void TraceEvent(std::string_view event, std::string_view args) {
  if (g_trace == nullptr) return;
  std::fprintf(g_trace, "%" PRIu64 " %.*s", CurrentBackend().NowMs(), static_cast<int>(event.size()),
               event.data());
  if (!args.empty()) std::fprintf(g_trace, " %.*s", static_cast<int>(args.size()), args.data());
  std::fputc('\n', g_trace);
  // Flushed line by line, so a run that crashes still leaves its trace.
  std::fflush(g_trace);
}

void CloseTrace() {
  if (g_trace == nullptr) return;
  std::fclose(g_trace);
  g_trace = nullptr;
}
