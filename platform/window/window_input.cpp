#include "platform/window/window_input.h"

#include <SDL2/SDL.h>

#include "platform/backend.h"
#include "platform/core/user_lines.h"
#include "platform/dos/command_line.h"
#include "platform/framebuffer.h"
#include "platform/program.h"
#include "platform/screen_words.h"
#include "platform/translation.h"
#include "platform/window/debug_timing.h"
#include "platform/window/display_wait.h"
#include "platform/window/key_events.h"
#include "platform/window/pointer_events.h"
#include "platform/window/screenshot_file.h"
#include "platform/window/speech/speech.h"
#include "platform/window/speech/spoken_words.h"
#include "platform/window/x_faults.h"

namespace {

// Keys typed ahead of the program wait in the queue while the keyboard buffer is full.
constexpr std::size_t kMaxPendingKeys = 4096;
// SDL pumps the display's events when input came, and now and then anyway.
constexpr std::uint64_t kPumpIntervalUs = 16'000;
// Right after a wait for input there is no need to look again.
constexpr std::uint64_t kLookIntervalUs = 500;

// A key for the program interrupts speech: the user has moved on.
void Queue(WindowInput& input, KeyStroke stroke) {
  if (input.debugTiming) StampTiming("key");
  StopSpeech();
  if (input.pending.size() < kMaxPendingKeys) input.pending.push_back(stroke);
}

// Said in the window's title for a few seconds and on standard error.
void Screenshot(WindowInput& input, const WindowView& view, std::uint64_t now_us) {
  std::string error;
  const std::string folder =
      input.screenshotDir.empty() ? DefaultScreenshotFolder(error) : input.screenshotDir;
  const std::string path = folder.empty()
                               ? std::string()
                               : SaveScreenshot(folder, ProgramName(), input.screenshotNumber,
                                                input.shown != nullptr ? *input.shown : Screen(), error);
  const std::string said =
      path.empty() ? Translated("screenshot not saved: ") + error : Translated("screenshot saved as ") + path;
  SayToUser(std::string(ProgramName()) + ": " + said);
  ShowTitleNotice(input.notice, view.window, said, now_us);
}

// True when the key asks for the picture again.
bool TakeKeyPress(WindowInput& input, WindowView& view, const SDL_KeyboardEvent& key, std::uint64_t now_us) {
  const WindowKey window_key = WindowKeyFor(key.keysym.sym, key.keysym.mod);
  if (window_key == WindowKey::ToggleFullscreen) {
    if (key.repeat == 0) ToggleFullscreen(view);
    return true;
  }
  if (window_key == WindowKey::Screenshot) {
    if (key.repeat == 0) Screenshot(input, view, now_us);
    return false;
  }
  if (window_key == WindowKey::Copy) {
    if (key.repeat == 0) SDL_SetClipboardText(ScreenWordsText().c_str());
    return false;
  }
  if (window_key == WindowKey::ReadScreen) {
    if (key.repeat == 0) SayOnRequest(SpokenWords(ScreenWordsText()));
    return false;
  }
  if (window_key == WindowKey::StopSpeech) {
    StopSpeech();
    return false;
  }
  KeyStroke stroke;
  if (DosKeyForPress(key.keysym.sym, key.keysym.mod, stroke)) Queue(input, stroke);
  return false;
}

void PumpIfDue(WindowInput& input, std::uint64_t now_us) {
  const bool looked_just_now = now_us < input.lastLookUs + kLookIntervalUs;
  if (input.pumpDue || now_us >= input.lastPumpUs + kPumpIntervalUs ||
      (!looked_just_now && WaitForDisplay(input.displayConnection, 0))) {
    SDL_PumpEvents();
    input.lastPumpUs = now_us;
    input.pumpDue = false;
  }
}

bool TakeEvents(WindowInput& input, WindowView& view, std::uint64_t now_us) {
  bool stale = false;
  if (view.window == nullptr || input.closed) return stale;
  PumpIfDue(input, now_us);
  if (WindowDestroyedByXFault()) {
    input.closed = true;
    return stale;
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    switch (event.type) {
      case SDL_QUIT:
        input.closed = true;
        return stale;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          input.closed = true;
          return stale;
        }
        TakePointerEvent(event, view.window, view.wholeScalesOnly);
        stale = true;  // exposed, resized, restored
        break;
      case SDL_DROPFILE: {
        const std::string path = event.drop.file != nullptr ? event.drop.file : "";
        SDL_free(event.drop.file);
        if (DropFile(path.c_str())) {
          input.closed = true;
          return stale;
        }
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL:
        TakePointerEvent(event, view.window, view.wholeScalesOnly);
        break;
      case SDL_KEYDOWN:
        stale = TakeKeyPress(input, view, event.key, now_us) || stale;
        break;
      case SDL_TEXTINPUT: {
        KeyStroke strokes[kMaxTextKeys];
        const int count = DosKeysForText(event.text.text, strokes);
        for (int i = 0; i < count; ++i) Queue(input, strokes[i]);
        break;
      }
      default:
        break;
    }
  }
  return stale;
}

void MovePendingKeys(WindowInput& input, const RunClock& clock) {
  bool moved = false;
  while (!input.pending.empty() && TypeKey(input.pending.front())) {
    input.pending.pop_front();
    moved = true;
  }
  if (moved) input.lastKeyUs = NowUs(clock);
}

}  // namespace

bool TakeWindowInput(WindowInput& input, WindowView& view, const RunClock& clock) {
  EndTitleNoticeWhenDue(input.notice, view.window, NowUs(clock));
  if (ServeSpeech()) ShowTitleNotice(input.notice, view.window, kSpeechNotice, NowUs(clock));
  const bool stale = TakeEvents(input, view, NowUs(clock));
  MovePendingKeys(input, clock);
  return stale;
}

void WaitForWindowInput(WindowInput& input, int timeout_ms, const RunClock& clock) {
  // Events SDL queued itself since they were last taken wake no display.
  if (timeout_ms != 0 && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) timeout_ms = 0;
  input.pumpDue = WaitForDisplay(input.displayConnection, timeout_ms) || input.pumpDue;
  input.lastLookUs = NowUs(clock);
}
