#include "platform/window/window_input.h"

#include <SDL2/SDL.h>

#include "platform/backend.h"
#include "platform/window/debug_timing.h"
#include "platform/window/display_wait.h"
#include "platform/window/key_events.h"
#include "platform/window/pointer_events.h"
#include "platform/window/speech/speech.h"
#include "platform/window/speech/spoken_words.h"
#include "platform/window/x_faults.h"

namespace {

// SDL pumps the display's events when input came, and now and then anyway.
constexpr std::uint64_t kPumpIntervalUs = 16'000;
// Right after a wait for input there is no need to look again.
constexpr std::uint64_t kLookIntervalUs = 500;

void Post(WindowInput& input, const InputEvent& event) {
  if (!PostEvent(event)) input.closed = true;
}

// A key for the program interrupts speech: the user has moved on.
void PostKey(WindowInput& input, const InputEvent& event) {
  if (input.debugTiming) StampTiming("key");
  StopSpeech();
  Post(input, event);
}

// Said in the window's title for a few seconds and on standard error.
void Screenshot(WindowInput& input, const WindowView& view, std::uint64_t now_us) {
  ShowTitleNotice(input.notice, view.window, TakeScreenshot(*input.shown), now_us);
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
    if (key.repeat == 0)
      input.copied = SDL_SetClipboardText(std::string(input.words).c_str()) == 0 || input.copied;
    return false;
  }
  if (window_key == WindowKey::ReadScreen) {
    if (key.repeat == 0) SayOnRequest(SpokenWords(input.words));
    return false;
  }
  if (window_key == WindowKey::StopSpeech) {
    StopSpeech();
    return false;
  }
  // While the find line is open, the program is left where it was.
  if (input.find.line.open) {
    FindLineKey find_key{};
    return FindLineKeyForPress(key.keysym.sym, find_key) && PressInWindowFind(input.find, find_key);
  }
  if (window_key == WindowKey::Find) {
    if (key.repeat != 0 || !OpenWindowFind(input.find)) return false;
    // A stroke under way is the program's no more.
    Post(input, {.kind = InputEvent::Kind::PointerCancel});
    return true;
  }
  KeyStroke stroke;
  if (DosKeyForPress(key.keysym.sym, key.keysym.mod, stroke))
    PostKey(input, {.kind = InputEvent::Kind::Key, .key = stroke});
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
    Post(input, {.kind = InputEvent::Kind::Close});
    return stale;
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    switch (event.type) {
      case SDL_QUIT:
        Post(input, {.kind = InputEvent::Kind::Close});
        return stale;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          Post(input, {.kind = InputEvent::Kind::Close});
          return stale;
        }
        TakePointerEvent(event, view.window, view.wholeScalesOnly);
        stale = true;  // exposed, resized, restored
        break;
      case SDL_DROPFILE: {
        const std::string path = event.drop.file != nullptr ? event.drop.file : "";
        SDL_free(event.drop.file);
        Post(input, {.kind = InputEvent::Kind::DroppedFile, .text = path});
        if (input.closed) return stale;
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL:
        // The find line keeps the program where it was, clicks too.
        if (!input.find.line.open) TakePointerEvent(event, view.window, view.wholeScalesOnly);
        break;
      case SDL_KEYDOWN:
        stale = TakeKeyPress(input, view, event.key, now_us) || stale;
        break;
      case SDL_TEXTINPUT:
        if (input.find.line.open) {
          stale = TypeIntoWindowFind(input.find, event.text.text) || stale;
        } else {
          PostKey(input, {.kind = InputEvent::Kind::Text, .text = event.text.text});
        }
        break;
      default:
        break;
    }
  }
  return stale;
}

}  // namespace

bool TakeWindowInput(WindowInput& input, WindowView& view, const RunClock& clock) {
  EndTitleNoticeWhenDue(input.notice, view.window, NowUs(clock));
  if (ServeSpeech()) ShowTitleNotice(input.notice, view.window, kSpeechNotice, NowUs(clock));
  return TakeEvents(input, view, NowUs(clock));
}

void WaitForWindowInput(WindowInput& input, int timeout_ms, const RunClock& clock) {
  // Events SDL queued itself since they were last taken wake no display.
  if (timeout_ms != 0 && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) timeout_ms = 0;
  input.pumpDue = WaitForDisplay(input.displayConnection, timeout_ms) || input.pumpDue;
  input.lastLookUs = NowUs(clock);
}
