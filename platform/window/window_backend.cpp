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
#include "platform/window/clipboard_keeper.h"
#include "platform/window/debug_timing.h"
#include "platform/window/display_wait.h"
#include "platform/window/pointer_events.h"
#include "platform/window/run_clock.h"
#include "platform/window/speaker_device.h"
#include "platform/window/speech/speech.h"
#include "platform/window/speech/spoken_words.h"
#include "platform/window/title_notice.h"
#include "platform/window/wake_up.h"
#include "platform/window/window_icon.h"
#include "platform/window/window_input.h"
#include "platform/window/window_presenter.h"
#include "platform/window/window_view.h"

namespace {

class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const BackendSettings& settings) : settings_(settings) {
    // No handlers of SDL's: Ctrl-C and the like end the run at once, the
    // terminal's own handlers giving it back first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool debug_timing = DebugTimingWanted();
    input_.debugTiming = debug_timing;
    presenter_.debugTiming = debug_timing;
    if (settings_.sound) OpenSpeaker(speaker_, settings_.volume, NowUs());
  }
  ~WindowBackend() override { Shutdown(); }
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  std::uint64_t NowUs() override { return ::NowUs(clock_); }

  void PollInput() override { TakeInput(); }
  bool TerminalShowsTextScreens() const override { return true; }

  // The window opens for the first picture, and closes when there is none
  // (the terminal shows the text screens); a window that could not be
  // opened is not tried again on the way out.
  void Show(const Frame& frame) override {
    if (frame.picture == nullptr) {
      CloseWindow();
      presenter_.picture = nullptr;
      return;
    }
    if (view_.window == nullptr && open_failed_) return;
    if (view_.window == nullptr) {
      Open(std::string(frame.title));
    } else if (frame.title != title_) {
      title_ = frame.title;
      RetitleWindow(input_.notice, view_.window, title_.c_str());
    }
    TakeFrame(presenter_, frame);
    input_.shown = frame.picture;
    input_.words = frame.words;
    // A text screen drawn anew is said once the program waits on it.
    text_unsaid_ = !frame.graphics && (text_unsaid_ || frame.whole);
    KeepAnnouncement(announcement_, frame);
  }

  // A program that acts between its key tests is paced by its own waits
  // (the intro's retrace, the index's delay); one that only waits blocks.
  void AfterEmptyKeyTest(bool, bool waiting) override {
    const PacingAnswer answer = Present(kNoDeadline);
    if (!waiting) return;
    SaySettledScreen();
    WaitForInputUntil(WakeUpUs(Pending(answer)));
  }

  void WaitForKey(std::uint64_t until_us) override {
    const PacingAnswer answer = Present(kNoDeadline);
    SaySettledScreen();
    WaitForInputUntil(std::min(until_us, WakeUpUs(Pending(answer))));
  }

  void PassTime(std::uint64_t from_us, std::uint64_t time_us) override {
    const std::uint64_t deadline_us = from_us + time_us;
    for (;;) {
      TakeInput();
      if (input_.closed || EndSignalled()) return;  // the next key test ends the run
      const PacingAnswer answer = Present(deadline_us);
      if (NowUs() >= deadline_us) return;
      SleepUntilUs(clock_, std::min(deadline_us, WakeUpUs(Pending(answer))));
    }
  }

  void WaitForRefresh(std::uint64_t start_us) override {
    TakeInput();
    if (input_.closed) return;
    SleepUntilUs(clock_, start_us);
    Present(kNoDeadline);
  }

  // A closed window's run is silent on its way to the end.
  void Speaker(std::uint16_t freq_hz, std::uint64_t at_us) override {
    SetSpeaker(speaker_, input_.closed ? 0 : freq_hz, at_us);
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
    if (TakeWindowInput(input_, view_, clock_)) presenter_.changes.whole = true;
  }

  // The program waits for its user on the screen it drew: a text screen
  // drawn anew is said whole, else what the screen announced since it was
  // last said, each interrupting what is being said.
  void SaySettledScreen() {
    const bool announced = TakeNewAnnouncement(announcement_);
    if (text_unsaid_) {
      Say(SpokenWords(input_.words));
    } else if (announced) {
      Say(announcement_.text);
    }
    text_unsaid_ = false;
  }

  void Open(const std::string& title) {
    title_ = title;
    std::string error;
    std::string notice;
    const WindowSizing sizing{settings_.scale, settings_.wholeScalesOnly, settings_.fullscreen};
    const WindowOpen opened = OpenWindowView(view_, title.c_str(), sizing, error, notice);
    open_failed_ = opened != WindowOpen::Opened;
    if (opened == WindowOpen::NoDisplay)
      throw BackendFailure{TranslatedForUser("no display; KWADRYNA_VIDEO=headless runs without one")};
    if (opened == WindowOpen::Failed)
      throw BackendFailure{TranslatedForUser("cannot open a window: ") + error};
    if (!notice.empty()) TellUser(notice);
    SetWindowIcon(view_.window, WindowIcon(settings_.iconPath));
    view_.overlay = &input_.find.overlay;
    input_.displayConnection = DisplayConnection(view_.window);
    BeginSpeech(settings_.speech, settings_.programName.c_str(), clock_);
    DropPointerMotion();
    // Only a program that takes them says it would take a file dropped on it.
    SDL_EventState(SDL_DROPFILE, settings_.takesDroppedFiles ? SDL_ENABLE : SDL_DISABLE);
    ShowAfresh(presenter_);
  }

  // Also closes the speaker when its silence has lasted: every wait comes here.
  PacingAnswer Present(std::uint64_t return_by_us) {
    ServeSpeaker(speaker_, NowUs());
    const PacingAnswer answer = PresentIfDue(presenter_, view_, NowUs(), return_by_us);
    // Showing it may have read events off the display connection.
    if (answer.action == PacingAction::Show) input_.pumpDue = true;
    return answer;
  }

  // What the window and the speaker are still owed after `answer`.
  PendingWork Pending(const PacingAnswer& answer) const {
    PendingWork pending;
    pending.pictureToShow = view_.window != nullptr && PictureToShow(presenter_);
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
    if (view_.window != nullptr && input_.copied) HandClipboardToManager(view_.window);
    CloseWindowView(view_);
    input_.find = WindowFind{};
  }

  BackendSettings settings_;
  RunClock clock_;
  WindowView view_;
  WindowInput input_;
  WindowPresenter presenter_;
  SpeakerDevice speaker_;
  std::string title_;         // the window's own, the frames' title
  bool text_unsaid_ = false;  // a text screen was drawn anew and has not been said
  KeptAnnouncement announcement_;
  bool open_failed_ = false;
  bool shut_down_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeShowingBackend(const BackendSettings& settings) {
  return std::make_unique<WindowBackend>(settings);
}
