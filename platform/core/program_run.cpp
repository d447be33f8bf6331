#include "platform/core/program_run.h"

#include "platform/backend/input_events.h"
#include "platform/core/idle_input.h"

std::uint64_t ProgramRun::NowUs() {
  return backend_.NowUs();
}

bool ProgramRun::PollInput() {
  backend_.PollInput();
  MovePostedKeys();
  return !RunEnding();
}

// An idle point where input is due is none for the backend: it neither
// rests nor blocks there.
void ProgramRun::AfterEmptyKeyTest(bool idle, bool waiting) {
  if (!ReplayingStartKeys()) {
    const bool due = IdleInputDueUs() <= NowUs();
    backend_.AfterEmptyKeyTest(idle && !due, waiting && !due);
  }
  if (idle) TypeIdleInputNow();
}

void ProgramRun::WaitForKey() {
  if (!ReplayingStartKeys() && IdleInputDueUs() > NowUs()) backend_.WaitForKey(IdleInputDueUs());
  TypeIdleInputNow();
}

void ProgramRun::PassTime(std::uint64_t time_us) {
  if (!ReplayingStartKeys()) backend_.PassTime(time_us);
}

void ProgramRun::WaitForNextRefresh() {
  backend_.WaitForNextRefresh();
}

void ProgramRun::Speaker(std::uint16_t freq_hz) {
  freq_hz_ = freq_hz;
  if (!ReplayingStartKeys()) backend_.Speaker(freq_hz);
}

void ProgramRun::GraphicsMode(bool on, const char* title) {
  backend_.GraphicsMode(on, title);
}

void ProgramRun::ShowTextScreen(const TextScreen& screen) {
  backend_.ShowTextScreen(screen);
}

void ProgramRun::TypeIdleInputNow() {
  const bool replaying = ReplayingStartKeys();
  TypeIdleInput(NowUs());
  // A tone still on when the start keys are spent sounds from then on.
  if (replaying && !ReplayingStartKeys() && freq_hz_ != 0) backend_.Speaker(freq_hz_);
}
