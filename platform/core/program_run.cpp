#include "platform/core/program_run.h"

#include <utility>

#include "platform/keyboard.h"

ProgramRun::ProgramRun(Backend& backend, std::vector<ScriptStep> start_keys)
    : backend_(backend), start_keys_(std::move(start_keys)), replaying_(!start_keys_.empty()) {}

std::uint64_t ProgramRun::NowUs() {
  return backend_.NowUs();
}

bool ProgramRun::PollInput() {
  return backend_.PollInput();
}

void ProgramRun::AfterEmptyKeyTest(bool idle, bool waiting) {
  if (!replaying_) return backend_.AfterEmptyKeyTest(idle, waiting);
  if (idle) TypeNextStartKeys();
}

void ProgramRun::WaitForKey() {
  if (!replaying_) return backend_.WaitForKey();
  TypeNextStartKeys();
}

void ProgramRun::PassTime(std::uint64_t time_us) {
  if (!replaying_) backend_.PassTime(time_us);
}

void ProgramRun::WaitForNextRefresh() {
  backend_.WaitForNextRefresh();
}

// A tone still on when the start keys are spent sounds from then on.
void ProgramRun::Speaker(std::uint16_t freq_hz) {
  freq_hz_ = freq_hz;
  if (!replaying_) backend_.Speaker(freq_hz);
}

void ProgramRun::GraphicsMode(bool on, const char* title) {
  backend_.GraphicsMode(on, title);
}

void ProgramRun::ShowTextScreen(const TextScreen& screen) {
  backend_.ShowTextScreen(screen);
}

// An idle point: what fits of the next step into the keyboard; with every
// step typed, the replay is over.
void ProgramRun::TypeNextStartKeys() {
  if (step_ == start_keys_.size()) {
    replaying_ = false;
    if (freq_hz_ != 0) backend_.Speaker(freq_hz_);
    return;
  }
  const std::vector<KeyStroke>& keys = start_keys_[step_].keys;
  while (key_ < keys.size() && PushKey(keys[key_])) ++key_;
  if (key_ < keys.size()) return;
  ++step_;
  key_ = 0;
}
