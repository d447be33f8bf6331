#include <cstdio>
#include <utility>

#include "platform/core/run_state.h"
#include "platform/snapshot.h"

namespace {
std::string g_final_snapshot;
bool g_final_written = false;
std::string g_end_message;
std::string g_end_notes;  // each with its line end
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

void AddEndNote(const std::string& note) {
  g_end_notes += note + "\n";
}

std::string TakeEndMessage() {
  std::string all = std::exchange(g_end_notes, std::string()) + std::exchange(g_end_message, std::string());
  if (!all.empty() && all.back() == '\n') all.pop_back();
  return all;
}
