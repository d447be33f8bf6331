// The headless backend: keys from the script at the program's idle points, a
// virtual clock, snapshots instead of a window, no sound.
#include "platform/backends.h"
#include "platform/core/output_file.h"
#include "platform/core/refresh_clock.h"
#include "platform/core/run_end.h"
#include "platform/pointer_areas.h"
#include "platform/program.h"
#include "platform/snapshot.h"
#include "platform/trace.h"

namespace {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(const Settings& settings, std::vector<ScriptStep> script)
      : snap_dir_(settings.snapDir), script_(std::move(script)) {}

  std::uint64_t NowUs() override { return now_ms_ * 1000; }
  bool PollInput() override { return true; }

  // Scripts step at every idle point, waiting or not, as they always have.
  void AfterEmptyKeyTest(bool idle, bool) override {
    ++now_ms_;
    if (idle) TakeScriptSteps();
  }

  // Nothing else can happen while a key read waits: a wait step's time passes
  // at once, then the next key comes (or the script is spent).
  void WaitForKey() override {
    if (wait_until_ms_ > now_ms_) now_ms_ = wait_until_ms_;
    TakeScriptSteps();
  }

  // Kept to the microsecond, counted in whole milliseconds: a delay's whole
  // milliseconds pass as they are.
  void PassTime(std::uint64_t time_us) override {
    passed_us_ += time_us;
    now_ms_ += passed_us_ / 1000;
    passed_us_ %= 1000;
  }

  // To the first whole millisecond of the next refresh, so that the refresh
  // seen at each millisecond counts every refresh and never drifts.
  void WaitForNextRefresh() override { now_ms_ = (RefreshStartUs(RefreshIndex(NowUs()) + 1) + 999) / 1000; }

  void Speaker(std::uint16_t) override {}
  void GraphicsMode(bool, const char*) override {}
  // Snapshots read the text screen's cells themselves.
  void ShowTextScreen(const TextScreen&) override {}
  void Shutdown() override {}

 private:
  // An idle point: snapshots and waits up to the next key step, which is put
  // into the keyboard; a tap's keys come one at each idle point, as a
  // finger's do; with the script spent, the run ends.
  void TakeScriptSteps() {
    if (now_ms_ < wait_until_ms_) return;
    if (PushPendingKeys() || TypeTapKey()) return;
    while (next_step_ < script_.size()) {
      const ScriptStep& step = script_[next_step_++];
      switch (step.kind) {
        case ScriptStep::Kind::Snap:
          Snap(SnapshotPath(snap_dir_ + "/" + step.snapName), WriteScreenSnapshot);
          break;
        case ScriptStep::Kind::Text:
          Snap(snap_dir_ + "/" + step.snapName + ".txt", WriteScreenWords);
          break;
        case ScriptStep::Kind::Wait:
          wait_until_ms_ = now_ms_ + step.waitMs;
          if (step.waitMs > 0) return;
          break;
        case ScriptStep::Kind::Tap:
          TapPicture(static_cast<int>(step.tapX), static_cast<int>(step.tapY));
          if (TypeTapKey()) return;
          break;
        case ScriptStep::Kind::Keys:
          pending_keys_ = &step.keys;
          next_key_ = 0;
          PushPendingKeys();
          return;
      }
    }
    WriteFinalSnapshotOnce();
    TraceEvent("script-spent");
    throw ProgramEnd{0};
  }

  // Puts what fits of the current key step into the keyboard; the rest waits
  // for the next idle point. False when no key was pending.
  bool PushPendingKeys() {
    if (pending_keys_ == nullptr) return false;
    while (next_key_ < pending_keys_->size() && TypeKey((*pending_keys_)[next_key_])) ++next_key_;
    if (next_key_ == pending_keys_->size()) pending_keys_ = nullptr;
    return true;
  }

  // The folder is made with the first snapshot, so a run that takes none
  // leaves no trace of it.
  void Snap(const std::string& file, bool (*write)(const std::string&, std::string&)) {
    std::string reason;
    if (!MakeFolders(snap_dir_, reason) || !write(file, reason)) {
      ReportOutputFailure("the snapshot", file, reason);
      return;
    }
    TraceEvent("snap", file.substr(file.find_last_of('/') + 1));
  }

  std::string snap_dir_;
  std::vector<ScriptStep> script_;
  std::size_t next_step_ = 0;
  const std::vector<KeyStroke>* pending_keys_ = nullptr;
  std::size_t next_key_ = 0;
  std::uint64_t now_ms_ = 0;
  std::uint64_t passed_us_ = 0;  // passed time short of a millisecond
  std::uint64_t wait_until_ms_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const Settings& settings, std::vector<ScriptStep> script) {
  return std::make_unique<HeadlessBackend>(settings, std::move(script));
}
