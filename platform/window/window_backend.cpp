// The window backend: an SDL2 window for graphics mode with its keyboard, and
// the PC speaker through SDL audio. Time is a steady clock from the run's
// start. Text screens are no business of the window: window runs show them
// in the terminal.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/backends.h"
#include "platform/core/refresh_clock.h"
#include "platform/core/run_state.h"
#include "platform/program.h"
#include "platform/window/debug_timing.h"
#include "platform/window/display_wait.h"
#include "platform/window/run_clock.h"
#include "platform/window/speaker_device.h"
#include "platform/window/window_input.h"
#include "platform/window/window_presenter.h"
#include "platform/window/window_view.h"

namespace {

class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const Settings& settings) : settings_(settings) {
    // No handlers of SDL's: Ctrl-C and the like end the run at once, the
    // terminal's own handlers giving it back first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool debug_timing = DebugTimingWanted();
    input_.debug_timing = debug_timing;
    input_.screenshot_dir = settings_.screenshotDir;
    presenter_.debug_timing = debug_timing;
    if (settings_.sound) OpenSpeaker(speaker_, NowUs(clock_));
  }
  ~WindowBackend() override { Shutdown(); }
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  std::uint64_t NowMs() override { return NowUs(clock_) / 1000; }

  void PollInput() override { TakeInput(); }

  void AfterEmptyKeyTest(bool idle) override {
    Present(kNoDeadline);
    if (idle) WaitForWindowInput(input_, 1, clock_);
  }

  void WaitForKey() override {
    // Wakes when the picture is next due at the latest.
    const std::uint64_t until_us = Present(kNoDeadline).untilUs;
    const std::uint64_t now_us = NowUs(clock_);
    const int timeout_ms = until_us > now_us ? static_cast<int>((until_us - now_us + 999) / 1000) : 0;
    WaitForWindowInput(input_, timeout_ms, clock_);
  }

  void Delay(std::uint16_t delay_ms) override {
    const std::uint64_t deadline_us = NowUs(clock_) + std::uint64_t{delay_ms} * 1000;
    for (;;) {
      TakeInput();
      const std::uint64_t until_us = Present(deadline_us).untilUs;
      if (NowUs(clock_) >= deadline_us) return;
      SleepUntilUs(clock_, until_us);
    }
  }

  void WaitForNextRefresh() override {
    TakeInput();
    SleepUntilUs(clock_, RefreshStartUs(RefreshIndex(NowUs(clock_)) + 1));
    Present(kNoDeadline);
  }

  void Speaker(std::uint16_t freq_hz) override { SetSpeaker(speaker_, freq_hz, NowUs(clock_)); }

  void GraphicsMode(bool on, const char* title) override {
    if (!on) {
      CloseWindow();
      return;
    }
    if (view_.window != nullptr) return;
    std::string error;
    const WindowOpen opened =
        OpenWindowView(view_, title != nullptr ? title : "", settings_.scale, settings_.fullscreen, error);
    // Said once the terminal is given back, where the user will see it.
    if (opened == WindowOpen::NoDisplay) {
      SetEndMessage(std::string(ProgramName()) + ": no display; KWADRYNA_VIDEO=headless runs without one");
      throw ProgramEnd{1};
    }
    if (opened == WindowOpen::Failed) {
      SetEndMessage(std::string(ProgramName()) + ": cannot open a window: " + error);
      throw ProgramEnd{1};
    }
    input_.display_connection = DisplayConnection(view_.window);
    ShowAfresh(presenter_);
  }

  // The window shows no text screens yet: window runs show them in the terminal.
  void ShowTextScreen(const TextScreen&) override {}

  void Shutdown() override {
    if (shut_down_) return;
    shut_down_ = true;
    CloseSpeaker(speaker_, NowUs(clock_));
    CloseWindow();
    SDL_Quit();
  }

 private:
  void TakeInput() {
    if (TakeWindowInput(input_, view_, clock_)) presenter_.stale = true;
  }

  PacingAnswer Present(std::uint64_t return_by_us) {
    const PacingAnswer answer =
        PresentIfDue(presenter_, view_, NowUs(clock_), return_by_us, input_.last_key_us);
    // Showing it may have read events off the display connection.
    if (answer.action == PacingAction::Show) input_.pump_due = true;
    return answer;
  }

  void CloseWindow() {
    if (view_.window != nullptr) SDL_StopTextInput();
    CloseWindowView(view_);
  }

  Settings settings_;
  RunClock clock_;
  WindowView view_;
  WindowInput input_;
  WindowPresenter presenter_;
  SpeakerDevice speaker_;
  bool shut_down_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const Settings& settings) {
  return std::make_unique<WindowBackend>(settings);
}
