#include "platform/core/program_run.h"

#include "platform/backend/input_events.h"
#include "platform/console/text_path.h"
#include "platform/core/handed_frame.h"
#include "platform/core/idle_input.h"
#include "platform/core/program_time.h"
#include "platform/refresh_clock.h"
#include "platform/screen_announcement.h"

ProgramRun::ProgramRun(Backend& backend) : backend_(backend), delay_end_us_(kNoDelayEnd) {
  ForgetHandedFrames();
}

std::uint64_t ProgramRun::NowUs() {
  return backend_.NowUs();
}

bool ProgramRun::PollInput() {
  delay_end_us_ = kNoDelayEnd;
  backend_.PollInput();
  MovePostedKeys();
  return !RunEnding();
}

// An idle point where input is due is none for the backend: it neither
// rests nor blocks there.
void ProgramRun::AfterEmptyKeyTest(bool idle, bool waiting) {
  delay_end_us_ = kNoDelayEnd;
  if (!ReplayingStartKeys()) {
    const bool due = IdleInputDueUs() <= NowUs();
    ShowFrame();
    backend_.AfterEmptyKeyTest(idle && !due, waiting && !due);
  }
  if (idle) TypeIdleInputNow();
}

// Every idle point hands a frame, as the key test's does: the screen's
// announcement is made there.
void ProgramRun::WaitForKey() {
  if (!ReplayingStartKeys()) {
    ShowFrame();
    if (IdleInputDueUs() > NowUs()) backend_.WaitForKey(IdleInputDueUs());
  }
  TypeIdleInputNow();
}

void ProgramRun::PassTime(std::uint64_t time_us) {
  if (ReplayingStartKeys()) return;
  const std::uint64_t from_us = ProgramTimeUs();
  ShowFrame();
  backend_.PassTime(from_us, time_us);
  delay_end_us_ = from_us + time_us;
}

void ProgramRun::WaitForNextRefresh() {
  delay_end_us_ = kNoDelayEnd;
  ShowFrame();
  backend_.WaitForRefresh(RefreshStartUs(RefreshIndex(NowUs()) + 1));
}

void ProgramRun::Speaker(std::uint16_t freq_hz) {
  freq_hz_ = freq_hz;
  if (!ReplayingStartKeys()) backend_.Speaker(freq_hz, ProgramTimeUs());
}

void ProgramRun::GraphicsMode(bool on) {
  graphics_ = on;
  ShowFrame();
}

void ProgramRun::TextScreenChanged() {
  MarkTextScreenChanged();
}

void ProgramRun::Shutdown() {
  ShowFrame();
  backend_.Shutdown();
}

void ProgramRun::ShowFrame() {
  if (!backend_.ShowsFrames()) return;
  backend_.Show(NextFrame(graphics_, TextScreensGoToBackend()));
}

std::uint64_t ProgramRun::ProgramTimeUs() {
  return ::ProgramTimeUs(NowUs(), delay_end_us_);
}

void ProgramRun::TypeIdleInputNow() {
  const bool replaying = ReplayingStartKeys();
  TypeIdleInput(NowUs());
  if (!replaying || ReplayingStartKeys()) return;
  // The start keys spent: the screen they opened is said whole, and a tone
  // still on sounds from then on.
  SayNextScreenWhole();
  if (freq_hz_ != 0) backend_.Speaker(freq_hz_, ProgramTimeUs());
}
