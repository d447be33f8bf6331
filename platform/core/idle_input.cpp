#include "platform/core/idle_input.h"

#include <utility>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/machine/output_file.h"
#include "platform/outputs/run_end.h"
#include "platform/pointer_areas.h"
#include "platform/program_exit.h"
#include "platform/snapshot.h"
#include "platform/trace.h"

namespace {

struct IdleInput {
  bool replaying = false;  // until the idle point after the last start keys
  std::vector<ScriptStep> startKeys;
  std::size_t startStep = 0;
  std::size_t startKey = 0;
  bool scripted = false;
  std::vector<ScriptStep> script;
  std::string snapDir;
  std::size_t nextStep = 0;
  const std::vector<KeyStroke>* pendingKeys = nullptr;  // of the script's key step under way
  std::size_t nextKey = 0;
  std::uint64_t waitUntilUs = 0;  // the script's wait step ends
};

IdleInput g_input;

// What fits of the next group of start keys into the keyboard; with every
// group typed, the replay is over.
void TypeStartKeys() {
  if (g_input.startStep == g_input.startKeys.size()) {
    g_input.replaying = false;
    return;
  }
  const std::vector<KeyStroke>& keys = g_input.startKeys[g_input.startStep].keys;
  while (g_input.startKey < keys.size() && PushKey(keys[g_input.startKey])) ++g_input.startKey;
  if (g_input.startKey < keys.size()) return;
  ++g_input.startStep;
  g_input.startKey = 0;
}

// Puts what fits of the script's key step under way into the keyboard; the
// rest waits for the next idle point. False when no key was pending.
bool TypePendingKeys() {
  if (g_input.pendingKeys == nullptr) return false;
  const std::vector<KeyStroke>& keys = *g_input.pendingKeys;
  while (g_input.nextKey < keys.size() && PushKey(keys[g_input.nextKey])) ++g_input.nextKey;
  if (g_input.nextKey == keys.size()) g_input.pendingKeys = nullptr;
  return true;
}

// The folder is made with the first snapshot, so a run that takes none
// leaves no trace of it.
void Snap(const std::string& file, bool (*write)(const std::string&, std::string&)) {
  std::string reason;
  if (!MakeFolders(g_input.snapDir, reason) || !write(file, reason)) {
    ReportOutputFailure("the snapshot", file, reason);
    return;
  }
  TraceEvent("snap", file.substr(file.find_last_of('/') + 1));
}

// The script's next steps up to one that types a key or waits; with the
// script spent, the run ends.
void TakeScriptSteps(std::uint64_t now_us) {
  while (g_input.nextStep < g_input.script.size()) {
    const ScriptStep& step = g_input.script[g_input.nextStep++];
    switch (step.kind) {
      case ScriptStep::Kind::Snap:
        Snap(SnapshotPath(g_input.snapDir + "/" + step.snapName), WriteScreenSnapshot);
        break;
      case ScriptStep::Kind::Text:
        Snap(g_input.snapDir + "/" + step.snapName + ".txt", WriteScreenWords);
        break;
      case ScriptStep::Kind::Wait:
        g_input.waitUntilUs = now_us + std::uint64_t{step.waitMs} * 1000;
        if (step.waitMs > 0) return;
        break;
      case ScriptStep::Kind::Tap:
        TapPicture(static_cast<int>(step.tapX), static_cast<int>(step.tapY));
        if (TypeTapKey()) return;
        break;
      case ScriptStep::Kind::Keys:
        g_input.pendingKeys = &step.keys;
        g_input.nextKey = 0;
        TypePendingKeys();
        return;
    }
  }
  WriteFinalSnapshotOnce();
  TraceEvent("script-spent");
  throw ProgramEnd{0};
}

}  // namespace

void BeginIdleInput(std::vector<ScriptStep> start_keys, bool scripted, std::vector<ScriptStep> script,
                    std::string snap_dir) {
  g_input = IdleInput{};
  g_input.replaying = !start_keys.empty();
  g_input.startKeys = std::move(start_keys);
  g_input.scripted = scripted;
  g_input.script = std::move(script);
  g_input.snapDir = std::move(snap_dir);
}

bool ReplayingStartKeys() {
  return g_input.replaying;
}

std::uint64_t IdleInputDueUs() {
  if (g_input.replaying) return 0;
  if (g_input.scripted) return g_input.waitUntilUs;
  return TapKeysLeft() ? 0 : kNoDeadline;
}

void TypeIdleInput(std::uint64_t now_us) {
  if (g_input.replaying) return TypeStartKeys();
  if (now_us < g_input.waitUntilUs) return;
  if (TypePendingKeys() || TypeTapKey()) return;
  if (g_input.scripted) TakeScriptSteps(now_us);
}
