// The headless backend: a virtual clock, nothing shown, no sound. Its input
// is the key script, which the run types at the program's idle points, and
// what it shows is read from the machine by the script's snapshots.
#include "platform/headless/headless_backend.h"

#include "platform/backends.h"

namespace {

FrameWatcher g_watcher = nullptr;

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(FrameWatcher watcher) : watcher_(watcher) {}

  std::uint64_t NowUs() override { return now_ms_ * 1000; }
  void PollInput() override {}
  void Show(const Frame& frame) override { watcher_(frame); }
  bool ShowsFrames() const override { return watcher_ != nullptr; }

  // Each empty key test takes a millisecond.
  void AfterEmptyKeyTest(bool, bool) override { ++now_ms_; }

  // Nothing but the script can come while a key read waits: the time up to
  // its next step passes at once.
  void WaitForKey(std::uint64_t until_us) override {
    if (until_us != kNoDeadline && until_us / 1000 > now_ms_) now_ms_ = until_us / 1000;
  }

  // Kept to the microsecond, counted in whole milliseconds: a delay's whole
  // milliseconds pass as they are.
  void PassTime(std::uint64_t, std::uint64_t time_us) override {
    passed_us_ += time_us;
    now_ms_ += passed_us_ / 1000;
    passed_us_ %= 1000;
  }

  // To the first whole millisecond of the refresh, so that the refresh seen
  // at each millisecond counts every refresh and never drifts.
  void WaitForRefresh(std::uint64_t start_us) override { now_ms_ = (start_us + 999) / 1000; }

  void Speaker(std::uint16_t, std::uint64_t) override {}
  void Shutdown() override {}

 private:
  FrameWatcher watcher_;
  std::uint64_t now_ms_ = 0;
  std::uint64_t passed_us_ = 0;  // passed time short of a millisecond
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() {
  return std::make_unique<HeadlessBackend>(g_watcher);
}

void WatchHeadlessFrames(FrameWatcher watcher) {
  g_watcher = watcher;
}
