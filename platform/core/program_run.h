// The run the machine's services wait on (machine/current_run.h): it hands
// their calls on to the backend, and types the start keys (KWADRYNA_START, a
// link's #keys=) into the program at its idle points as a headless script's
// keys are, with drawing time and delays passing at once and the speaker
// silent; once they are spent and the program is idle again, the run goes on
// as usual.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/key_script.h"
#include "platform/machine/current_run.h"

class ProgramRun final : public Run {
 public:
  ProgramRun(Backend& backend, std::vector<ScriptStep> start_keys);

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
  void TypeNextStartKeys();

  Backend& backend_;
  std::vector<ScriptStep> start_keys_;
  std::size_t step_ = 0;
  std::size_t key_ = 0;
  bool replaying_ = false;
  std::uint16_t freq_hz_ = 0;
};
