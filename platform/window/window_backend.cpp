// The window backend: an SDL2 window for graphics mode, its keyboard, and the
// PC speaker through SDL audio; text screens go to the terminal. Time is a
// steady clock from the run's start.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include "platform/backends.h"
#include "platform/core/refresh_clock.h"
#include "platform/core/run_state.h"
#include "platform/program.h"
#include "platform/terminal.h"
#include "platform/window/display_wait.h"
#include "platform/window/key_events.h"
#include "platform/window/screenshot_file.h"
#include "platform/window/speaker_device.h"
#include "platform/window/window_view.h"

namespace {

// Keys typed ahead of the program wait here while the keyboard buffer is full.
constexpr std::size_t kMaxPendingKeys = 4096;
// For this long after a key the picture is compared on every wait, so the
// screen that answers the key is shown as soon as it is drawn.
constexpr std::uint64_t kKeyAnswerUs = 50'000;
// A Delay shows a changed picture only when showing it cannot make it late.
constexpr std::uint64_t kPresentBudgetUs = 4'000;
constexpr int kTextWaitMs = 100;
constexpr std::uint64_t kPumpIntervalUs = 16'000;
// Right after a wait for input there is no need to look again.
constexpr std::uint64_t kLookIntervalUs = 500;

std::uint64_t WallClockUs() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count());
}

class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const Settings& settings)
      : settings_(settings),
        start_(std::chrono::steady_clock::now()),
        shown_(std::make_unique<Framebuffer>()),
        debug_timing_(std::getenv("KWADRYNA_DEBUG_TIMING") != nullptr &&
                      std::strcmp(std::getenv("KWADRYNA_DEBUG_TIMING"), "1") == 0) {
    // The terminal's own handlers restore it on Ctrl-C and the like.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (settings_.sound) OpenSpeaker(speaker_, NowUs());
  }
  ~WindowBackend() override { Shutdown(); }
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  std::uint64_t NowMs() override { return NowUs() / 1000; }

  void PollInput() override {
    if (window_open_) TakeEvents();
    MovePendingKeys();
    if (!window_open_ && pending_.empty() && !TerminalPollKeys()) EndRunByUser();
  }

  void AfterEmptyKeyTest(bool idle) override {
    if (!window_open_) {
      if (idle) TerminalWaitInput(1);
      return;
    }
    PresentIfDue();
    if (idle) WaitForInput(1);
  }

  void WaitForKey() override {
    if (!window_open_) {
      TerminalWaitInput(kTextWaitMs);
      return;
    }
    PresentIfDue();
    // Wake at the next refresh at the latest, for a picture still to be shown.
    const std::uint64_t now_us = NowUs();
    const std::uint64_t next_us = RefreshStartUs(RefreshIndex(now_us) + 1);
    const int timeout_ms = static_cast<int>((next_us - now_us + 999) / 1000);
    WaitForInput(timeout_ms);
  }

  void Delay(std::uint16_t delay_ms) override {
    const std::uint64_t deadline_us = NowUs() + std::uint64_t{delay_ms} * 1000;
    for (;;) {
      std::uint64_t now_us = NowUs();
      if (window_open_) {
        TakeEvents();
        MovePendingKeys();
        if (deadline_us > now_us + kPresentBudgetUs) PresentIfDue();
        now_us = NowUs();
      }
      if (now_us >= deadline_us) return;
      const std::uint64_t next_refresh_us = RefreshStartUs(RefreshIndex(now_us) + 1);
      SleepUntilUs(window_open_ && next_refresh_us < deadline_us ? next_refresh_us : deadline_us);
    }
  }

  void WaitForNextRefresh() override {
    if (window_open_) {
      TakeEvents();
      MovePendingKeys();
    }
    SleepUntilUs(RefreshStartUs(RefreshIndex(NowUs()) + 1));
    PresentIfDue();
  }

  void Speaker(std::uint16_t freq_hz) override { SetSpeaker(speaker_, freq_hz, NowUs()); }

  void GraphicsMode(bool on, const char* title) override {
    if (!on) {
      if (window_open_) SDL_StopTextInput();
      CloseWindowView(view_);
      window_open_ = false;
      return;
    }
    if (window_open_) return;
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
    window_open_ = true;
    display_connection_ = DisplayConnection(view_.window);
    stale_ = true;
    last_present_refresh_ = kNever;
  }

  void TextScreenChanged() override {
    if (window_open_) return;
    TerminalBegin();
    TerminalShow(Text());
  }

  void Shutdown() override {
    if (shut_down_) return;
    shut_down_ = true;
    CloseSpeaker(speaker_, NowUs());
    CloseWindowView(view_);
    window_open_ = false;
    SDL_Quit();
    TerminalRestore();
  }

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};

  std::uint64_t NowUs() const {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
  }

  void SleepUntilUs(std::uint64_t time_us) const {
    std::this_thread::sleep_until(start_ + std::chrono::microseconds(time_us));
  }

  void WaitForInput(int timeout_ms) {
    pump_due_ = WaitForDisplay(display_connection_, timeout_ms) || pump_due_;
    last_look_us_ = NowUs();
  }

  void TakeEvents() {
    // SDL pumps the display's events when input came, and now and then anyway.
    const std::uint64_t now_us = NowUs();
    const bool looked_just_now = now_us < last_look_us_ + kLookIntervalUs;
    if (pump_due_ || now_us >= last_pump_us_ + kPumpIntervalUs ||
        (!looked_just_now && WaitForDisplay(display_connection_, 0))) {
      SDL_PumpEvents();
      last_pump_us_ = now_us;
      pump_due_ = false;
    }
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      switch (event.type) {
        case SDL_QUIT:
          EndRunByUser();
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) EndRunByUser();
          stale_ = true;  // exposed, resized, restored: show the picture again
          break;
        case SDL_KEYDOWN:
          TakeKeyPress(event.key);
          break;
        case SDL_TEXTINPUT: {
          KeyStroke strokes[kMaxTextKeys];
          const int count = DosKeysForText(event.text.text, strokes);
          for (int i = 0; i < count; ++i) Queue(strokes[i]);
          break;
        }
        default:
          break;
      }
    }
  }

  void TakeKeyPress(const SDL_KeyboardEvent& key) {
    const WindowKey window_key = WindowKeyFor(key.keysym.sym, key.keysym.mod);
    if (window_key == WindowKey::ToggleFullscreen) {
      if (key.repeat == 0) ToggleFullscreen(view_);
      stale_ = true;
      return;
    }
    if (window_key == WindowKey::Screenshot) {
      if (key.repeat == 0) Screenshot();
      return;
    }
    KeyStroke stroke;
    if (DosKeyForPress(key.keysym.sym, key.keysym.mod, stroke)) Queue(stroke);
  }

  void Queue(KeyStroke stroke) {
    if (debug_timing_)
      std::fprintf(stderr, "kwadryna-timing key %llu\n", static_cast<unsigned long long>(WallClockUs()));
    if (pending_.size() < kMaxPendingKeys) pending_.push_back(stroke);
  }

  void MovePendingKeys() {
    bool moved = false;
    while (!pending_.empty() && FreeKeySlots() > 0 && PushKey(pending_.front())) {
      pending_.pop_front();
      moved = true;
    }
    if (moved) last_key_us_ = NowUs();
  }

  void Screenshot() {
    std::string error;
    const std::string path =
        SaveScreenshot(settings_.screenshotDir, ProgramName(), screenshot_number_, Screen(), error);
    if (path.empty())
      std::fprintf(stderr, "%s: screenshot not saved: %s\n", ProgramName(), error.c_str());
    else
      std::fprintf(stderr, "%s: screenshot saved as %s\n", ProgramName(), path.c_str());
  }

  // Shows the picture if it changed (or the window needs it again), at most
  // once per refresh.
  void PresentIfDue() {
    if (!window_open_) return;
    const std::uint64_t now_us = NowUs();
    const std::uint64_t refresh = RefreshIndex(now_us);
    if (refresh == last_present_refresh_) return;
    const bool answering_key = now_us < last_key_us_ + kKeyAnswerUs;
    if (!stale_ && !answering_key && refresh == last_compare_refresh_) return;
    last_compare_refresh_ = refresh;
    const Framebuffer& picture = Screen();
    if (!stale_ && std::memcmp(shown_->data(), picture.data(), picture.size()) == 0) return;
    *shown_ = picture;
    ShowPicture(view_, *shown_);
    pump_due_ = true;  // showing it may have read events off the connection
    stale_ = false;
    last_present_refresh_ = refresh;
    if (!debug_timing_) return;
    std::fprintf(stderr, "kwadryna-timing %s %llu\n", first_frame_shown_ ? "frame" : "first-frame",
                 static_cast<unsigned long long>(WallClockUs()));
    first_frame_shown_ = true;
  }

  Settings settings_;
  std::chrono::steady_clock::time_point start_;
  std::unique_ptr<Framebuffer> shown_;  // the picture last shown
  bool debug_timing_ = false;
  WindowView view_;
  bool window_open_ = false;
  bool stale_ = true;  // the window needs the picture again, changed or not
  std::uint64_t last_present_refresh_ = kNever;
  std::uint64_t last_compare_refresh_ = kNever;
  std::uint64_t last_key_us_ = 0;
  int display_connection_ = -1;
  bool pump_due_ = true;
  std::uint64_t last_pump_us_ = 0;
  std::uint64_t last_look_us_ = 0;
  bool first_frame_shown_ = false;
  SpeakerDevice speaker_;
  std::deque<KeyStroke> pending_;
  int screenshot_number_ = 1;
  bool shut_down_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const Settings& settings) {
  return std::make_unique<WindowBackend>(settings);
}
