// The run the machine's services wait on (machine/current_run.h): at each
// idle point and before each wait it hands the backend the frame to show
// (core/handed_frame.h),
// then hands it the wait, on the program's time; at the program's idle points
// it types what is due (core/idle_input.h). While start keys are typed,
// drawing time and delays pass at once and the speaker is silent.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/machine/current_run.h"

class ProgramRun final : public Run {
 public:
  explicit ProgramRun(Backend& backend);

  std::uint64_t NowUs() override;
  bool PollInput() override;
  void AfterEmptyKeyTest(bool idle, bool waiting) override;
  void WaitForKey() override;
  void PassTime(std::uint64_t time_us) override;
  void WaitForNextRefresh() override;
  void Speaker(std::uint16_t freq_hz) override;
  void GraphicsMode(bool on) override;
  void TextScreenChanged() override;

  // The last frame, then the backend's end.
  void Shutdown();

 private:
  void ShowFrame();
  std::uint64_t ProgramTimeUs();
  void TypeIdleInputNow();

  Backend& backend_;
  bool graphics_ = false;
  std::uint16_t freq_hz_ = 0;
  std::uint64_t delay_end_us_;  // the last delay's end, while nothing else came since
};
