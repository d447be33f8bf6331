// The window backend: an SDL2 window for graphics mode with its keyboard and
// its mouse, and the PC speaker through SDL audio. Time is a steady clock
// from the run's start. Text screens are shown in the terminal the run was
// started from; with none, the window opens for them too and shows them in
// the VGA font.
#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/backends.h"
#include "platform/core/idle_rule.h"
#include "platform/core/program_time.h"
#include "platform/core/refresh_clock.h"
#include "platform/core/run_end.h"
#include "platform/core/shown_picture.h"
#include "platform/core/text_path.h"
#include "platform/core/text_picture.h"
#include "platform/core/user_lines.h"
#include "platform/dos/command_line.h"
#include "platform/framebuffer.h"
#include "platform/pointer_areas.h"
#include "platform/program.h"
#include "platform/screen_words.h"
#include "platform/translation.h"
#include "platform/video_mode.h"
#include "platform/window/debug_timing.h"
#include "platform/window/display_wait.h"
#include "platform/window/pointer_events.h"
#include "platform/window/run_clock.h"
#include "platform/window/speaker_device.h"
#include "platform/window/speech/speech.h"
#include "platform/window/speech/spoken_words.h"
#include "platform/window/title_notice.h"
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
    input_.debugTiming = debug_timing;
    input_.screenshotDir = settings_.screenshotDir;
    input_.shown = presenter_.shown.pixels.get();
    presenter_.debugTiming = debug_timing;
    if (settings_.sound) OpenSpeaker(speaker_, settings_.volume, NowUs());
  }
  ~WindowBackend() override { Shutdown(); }
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  std::uint64_t NowUs() override { return ::NowUs(clock_); }

  bool PollInput() override {
    delay_end_us_ = kNoDelayEnd;
    TakeInput();
    return !input_.closed;
  }

  // A program that acts between its key tests is paced by its own waits
  // (the intro's retrace, the index's delay); one that only waits blocks,
  // unless a tap's keys are still to be typed.
  void AfterEmptyKeyTest(bool idle, bool waiting) override {
    delay_end_us_ = kNoDelayEnd;
    const PacingAnswer answer = Present(kNoDeadline);
    if (waiting) SaySettledScreen();
    if (idle && TypeTapKey()) return;
    if (waiting) WaitForInputUntil(WakeUpUs(Pending(answer)));
  }

  void WaitForKey() override {
    const PacingAnswer answer = Present(kNoDeadline);
    SaySettledScreen();
    if (TypeTapKey()) return;
    WaitForInputUntil(WakeUpUs(Pending(answer)));
  }

  void PassTime(std::uint64_t time_us) override {
    const std::uint64_t deadline_us = ProgramTimeUs() + time_us;
    for (;;) {
      TakeInput();
      if (input_.closed) return;  // the next key test ends the run
      const PacingAnswer answer = Present(deadline_us);
      if (NowUs() >= deadline_us) {
        delay_end_us_ = deadline_us;
        return;
      }
      SleepUntilUs(clock_, std::min(deadline_us, WakeUpUs(Pending(answer))));
    }
  }

  void WaitForNextRefresh() override {
    delay_end_us_ = kNoDelayEnd;
    TakeInput();
    if (input_.closed) return;
    SleepUntilUs(clock_, RefreshStartUs(RefreshIndex(NowUs()) + 1));
    Present(kNoDeadline);
  }

  // A closed window's run is silent on its way to the end.
  void Speaker(std::uint16_t freq_hz) override {
    SetSpeaker(speaker_, input_.closed ? 0 : freq_hz, ProgramTimeUs());
  }

  void GraphicsMode(bool on, const char* title) override {
    if (on) {
      text_unsaid_ = false;
      Open(title != nullptr ? title : "");
      ShowInWindow(false);
    } else if (!TextScreensGoToBackend()) {
      CloseWindow();
    }
  }

  // Only runs with no terminal get here: the window shows the screen.
  void ShowTextScreen(const TextScreen& screen) override {
    // A window that could not be opened is not tried again on the way out.
    if (view_.window == nullptr && open_failed_) return;
    if (view_.window == nullptr) Open(ProgramTitle());
    DrawTextPicture(screen, *text_picture_);
    ShowInWindow(true);
    presenter_.stale = true;  // drawing the text marks no rows of the framebuffer
    text_unsaid_ = true;
  }

  void Shutdown() override {
    if (shut_down_) return;
    shut_down_ = true;
    CloseSpeaker(speaker_, NowUs());
    CloseWindow();
    // After the window: a hung speech server may hold this for a moment.
    EndSpeech();
    SDL_Quit();
  }

 private:
  void TakeInput() {
    if (TakeWindowInput(input_, view_, clock_)) presenter_.stale = true;
  }

  // The program waits for its user on the screen it drew: a text screen is
  // said whole.
  void SaySettledScreen() {
    if (!text_unsaid_) return;
    text_unsaid_ = false;
    Say(SpokenWords(ScreenWordsText()));
  }

  // The framebuffer or the text picture, shown whole at the next chance.
  void ShowInWindow(bool text) {
    if (text != showing_text_) ShowAfresh(presenter_);
    showing_text_ = text;
  }

  // An open window (showing text screens) takes the graphics mode's title.
  void Open(const char* title) {
    if (view_.window != nullptr) {
      RetitleWindow(input_.notice, view_.window, title);
      return;
    }
    std::string error;
    std::string notice;
    const WindowSizing sizing{settings_.scale, settings_.wholeScalesOnly, settings_.fullscreen};
    const WindowOpen opened = OpenWindowView(view_, title, sizing, error, notice);
    open_failed_ = opened != WindowOpen::Opened;
    // Said once the terminal is given back, where the user will see it.
    if (opened == WindowOpen::NoDisplay) {
      SetEndMessage(std::string(ProgramName()) +
                    Translated(": no display; KWADRYNA_VIDEO=headless runs without one"));
      throw ProgramEnd{1};
    }
    if (opened == WindowOpen::Failed) {
      SetEndMessage(std::string(ProgramName()) + Translated(": cannot open a window: ") + error);
      throw ProgramEnd{1};
    }
    if (!notice.empty()) SayToUser(std::string(ProgramName()) + ": " + notice);
    input_.displayConnection = DisplayConnection(view_.window);
    BeginSpeech(settings_.speech, ProgramName(), clock_);
    DropPointerMotion();
    // Only a program that takes them says it would take a file dropped on it.
    SDL_EventState(SDL_DROPFILE, ProgramTakesDroppedFiles() ? SDL_ENABLE : SDL_DISABLE);
    ShowAfresh(presenter_);
  }

  // Also closes the speaker when its silence has lasted: every wait comes here.
  PacingAnswer Present(std::uint64_t return_by_us) {
    ServeSpeaker(speaker_, NowUs());
    const Framebuffer& picture = showing_text_ ? *text_picture_ : Screen();
    const PacingAnswer answer =
        PresentIfDue(presenter_, view_, picture, NowUs(), return_by_us, input_.lastKeyUs);
    // Showing it may have read events off the display connection.
    if (answer.action == PacingAction::Show) input_.pumpDue = true;
    return answer;
  }

  std::uint64_t ProgramTimeUs() { return ::ProgramTimeUs(NowUs(), delay_end_us_); }

  // What the window and the speaker are still owed after `answer`.
  PendingWork Pending(const PacingAnswer& answer) const {
    PendingWork pending;
    pending.pictureToShow = view_.window != nullptr && (presenter_.stale || ScreenMarkedSinceShown());
    pending.showAtUs = answer.untilUs;
    pending.speakerDueUs = SpeakerDueUs(speaker_);
    pending.titleDueUs = input_.notice.endUs;
    pending.speechDueUs = SpeechDueUs();
    return pending;
  }

  // Blocks until input comes or until_us (kNoDeadline: no limit). Events
  // already read off the display connection are taken first.
  void WaitForInputUntil(std::uint64_t until_us) {
    if (input_.pumpDue) return;
    const std::uint64_t now_us = NowUs();
    int timeout_ms = -1;
    if (until_us != kNoDeadline)
      timeout_ms = until_us > now_us ? static_cast<int>((until_us - now_us + 999) / 1000) : 0;
    WaitForWindowInput(input_, timeout_ms, clock_);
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
  std::unique_ptr<Framebuffer> text_picture_ = std::make_unique<Framebuffer>();
  bool showing_text_ = false;  // the window shows text_picture_, not the framebuffer
  bool text_unsaid_ = false;   // a text screen changed and has not been said
  bool open_failed_ = false;
  bool shut_down_ = false;
  std::uint64_t delay_end_us_ = kNoDelayEnd;  // the last delay's end, while nothing else came since
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const Settings& settings) {
  return std::make_unique<WindowBackend>(settings);
}
