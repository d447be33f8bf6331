// What the platform needs from a way of running: time, keys, presentation and
// sound. Two implementations: the window (SDL2 window and audio) and headless
// (key script, virtual clock, snapshots). Text screens and their keys go
// through the text path in core, which hands them to the backend or, in
// window runs that have one, to the terminal.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos_keys.h"
#include "platform/text_screen.h"

inline constexpr std::uint64_t kNoDeadline = ~std::uint64_t{0};

// What a backend's user did, as it posts it to the machine (PostEvent). What
// each means is the machine's to decide, the same for every backend.
struct InputEvent {
  enum class Kind {
    Key,            // a key that types no text (Enter, an arrow, F1…), as DOS hands it
    Text,           // text the keyboard typed
    PointerDown,    // a finger or the mouse's left button went down on the picture
    PointerUp,      // … and up again: the stroke between is a tap, a long press or a swipe
    PointerCancel,  // the stroke under way is dropped (the pointer left, the system took it)
    Back,           // a right click or the mouse's back button
    Wheel,          // the mouse's wheel turned
    Close,          // the window was closed, the page left: the run ends
    DroppedFile,    // a file dropped on the window
  };
  Kind kind = Kind::Key;
  KeyStroke key{};       // Key
  std::string text{};    // Text: UTF-8; DroppedFile: the file's path
  int x = 0;             // PointerDown, PointerUp: a picture pixel, beyond 0..639 × 0..479
  int y = 0;             //   in the bars beside the picture
  std::uint64_t ms = 0;  // PointerDown, PointerUp: when, in ms of any steady clock
  int notches = 0;       // Wheel: away from the user positive
};

// The one way a backend's input reaches the machine. False once the run is
// to end (closed, or a file dropped on it that starts it again): from then on
// the backend's waits return at once, until the program's next key test ends
// the run.
bool PostEvent(const InputEvent& event);

class Backend {
 public:
  virtual ~Backend() = default;

  // Microseconds since the run began, virtual in headless runs: the intro's
  // retrace sees the refresh the backend sleeps to.
  virtual std::uint64_t NowUs() = 0;
  // The same clock in milliseconds, for the trace.
  std::uint64_t NowMs() { return NowUs() / 1000; }

  // Called by every key test and key read before it looks at the keyboard:
  // posts the input that arrived meanwhile.
  virtual void PollInput() = 0;

  // Called when a key-waiting test found no key, in graphics mode, and in
  // text mode unless the terminal has the keys. `idle` is set when the test
  // before it found none either and the run has nothing of its own to type
  // (core/idle_input.h): the backend may rest there; `waiting` when, besides,
  // nothing observable happened in between: the program only waits, and the
  // backend may block until input or the next moment something is due.
  virtual void AfterEmptyKeyTest(bool idle, bool waiting) = 0;

  // Called, on the same terms, when a key read finds no key and the run has
  // nothing to type; returns when a key may have arrived, or by until_us
  // (kNoDeadline: no limit).
  virtual void WaitForKey(std::uint64_t until_us) = 0;

  // Called by Delay, and when modelled drawing time is to pass: lets time_us
  // pass, showing the picture at the refreshes it spans.
  virtual void PassTime(std::uint64_t time_us) = 0;

  // Called when the intro finds the retrace bit clear: returns at the start of
  // the next 60 Hz refresh.
  virtual void WaitForNextRefresh() = 0;

  // Called when the speaker changes: a tone of freq_hz, or 0 for silence.
  virtual void Speaker(std::uint16_t freq_hz) = 0;

  // Called when graphics mode begins (title names the program) or ends.
  virtual void GraphicsMode(bool on, const char* title) = 0;

  // Called in text mode whenever the text screen changed (and once when
  // graphics mode ends), unless the run shows its text screens in the
  // terminal: `screen` is what to show now.
  virtual void ShowTextScreen(const TextScreen& screen) = 0;

  // Called once when the run ends, whichever way, after graphics mode has
  // ended and before the terminal is given back and the exit code returned.
  virtual void Shutdown() = 0;
};
