#include <cstdio>
#include <utility>

#include "platform/core/run_state.h"
#include "platform/snapshot.h"

namespace {
std::string g_final_snapshot;
bool g_final_written = false;
std::string g_end_message;
}  // namespace

void SetFinalSnapshotPath(const std::string& path) {
  g_final_snapshot = path;
  g_final_written = false;
}

void WriteFinalSnapshotOnce() {
  if (g_final_snapshot.empty() || g_final_written) return;
  g_final_written = true;
  if (WriteScreenSnapshot(g_final_snapshot, true).empty()) {
    std::fprintf(stderr, "%s: cannot write the snapshot %s\n", ProgramName(), g_final_snapshot.c_str());
  }
}

void SetEndMessage(const std::string& message) {
  g_end_message = message;
}

std::string TakeEndMessage() {
  return std::exchange(g_end_message, std::string());
}
