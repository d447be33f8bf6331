#include "platform/core/start_keys.h"

#include "platform/keyboard.h"

namespace {

class StartKeysBackend final : public Backend {
 public:
  StartKeysBackend(std::unique_ptr<Backend> shown, std::vector<ScriptStep> keys)
      : shown_(std::move(shown)), steps_(std::move(keys)) {}

  std::uint64_t NowUs() override { return shown_->NowUs(); }
  bool PollInput() override { return shown_->PollInput(); }

  void AfterEmptyKeyTest(bool idle, bool waiting) override {
    if (!replaying_) return shown_->AfterEmptyKeyTest(idle, waiting);
    if (idle) TypeNextKeys();
  }

  void WaitForKey() override {
    if (!replaying_) return shown_->WaitForKey();
    TypeNextKeys();
  }

  void PassTime(std::uint64_t time_us) override {
    if (!replaying_) shown_->PassTime(time_us);
  }
  void WaitForNextRefresh() override { shown_->WaitForNextRefresh(); }

  // A tone still on when the keys are spent sounds from then on.
  void Speaker(std::uint16_t freq_hz) override {
    freq_hz_ = freq_hz;
    if (!replaying_) shown_->Speaker(freq_hz);
  }

  void GraphicsMode(bool on, const char* title) override { shown_->GraphicsMode(on, title); }
  void ShowTextScreen(const TextScreen& screen) override { shown_->ShowTextScreen(screen); }
  void Shutdown() override { shown_->Shutdown(); }

 private:
  // An idle point: what fits of the next step into the keyboard; with every
  // step typed, the replay is over.
  void TypeNextKeys() {
    if (step_ == steps_.size()) {
      replaying_ = false;
      if (freq_hz_ != 0) shown_->Speaker(freq_hz_);
      return;
    }
    const std::vector<KeyStroke>& keys = steps_[step_].keys;
    while (key_ < keys.size() && PushKey(keys[key_])) ++key_;
    if (key_ < keys.size()) return;
    ++step_;
    key_ = 0;
  }

  std::unique_ptr<Backend> shown_;
  std::vector<ScriptStep> steps_;
  std::size_t step_ = 0;
  std::size_t key_ = 0;
  bool replaying_ = true;
  std::uint16_t freq_hz_ = 0;
};

}  // namespace

std::unique_ptr<Backend> WithStartKeys(std::unique_ptr<Backend> shown, std::vector<ScriptStep> keys) {
  if (keys.empty()) return shown;
  return std::make_unique<StartKeysBackend>(std::move(shown), std::move(keys));
}
