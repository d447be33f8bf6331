// The run the machine's services wait on (machine/current_run.h): it hands
// their calls on to the backend, and at the program's idle points types what
// is due (core/idle_input.h). While start keys are typed, drawing time and
// delays pass at once and the speaker is silent.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/machine/current_run.h"

class ProgramRun final : public Run {
 public:
  explicit ProgramRun(Backend& backend) : backend_(backend) {}

  std::uint64_t NowUs() override;
  bool PollInput() override;
  void AfterEmptyKeyTest(bool idle, bool waiting) override;
  void WaitForKey() override;
  void PassTime(std::uint64_t time_us) override;
  void WaitForNextRefresh() override;
  void Speaker(std::uint16_t freq_hz) override;
  void GraphicsMode(bool on, const char* title) override;
  void ShowTextScreen(const TextScreen& screen) override;

 private:
  void TypeIdleInputNow();

  Backend& backend_;
  std::uint16_t freq_hz_ = 0;
};
