// What the platform needs from a way of running: time, keys, presentation and
// sound. Two implementations: the window (SDL2 window and audio) and headless
// (key script, virtual clock, snapshots). Text screens and their keys go
// through the text path in core, which hands them to the backend or, in
// window runs that have one, to the terminal.
#pragma once

#include <cstdint>

#include "platform/keyboard.h"
#include "platform/text_screen.h"

class Backend {
 public:
  virtual ~Backend() = default;

  // Microseconds since the run began, virtual in headless runs: the intro's
  // retrace sees the refresh the backend sleeps to.
  virtual std::uint64_t NowUs() = 0;
  // The same clock in milliseconds, for the trace.
  std::uint64_t NowMs() { return NowUs() / 1000; }

  // Called by every key test and key read before it looks at the keyboard:
  // moves keys that arrived meanwhile into the keyboard buffer. False once
  // the user closed the window or left the page: core then ends the run, and
  // until then the backend's waits return at once.
  virtual bool PollInput() = 0;

  // Called when a key-waiting test found no key, in graphics mode, and in
  // text mode unless the terminal has the keys. `idle` is set when the test
  // before it found none either; `waiting` when, besides, nothing observable
  // happened in between: the program only waits, and the backend may block
  // until input or the next moment something is due.
  virtual void AfterEmptyKeyTest(bool idle, bool waiting) = 0;

  // Called, on the same terms, when a key read finds no key; returns when one
  // may have arrived.
  virtual void WaitForKey() = 0;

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

// For backends: a key typed, into the keyboard buffer. False when the buffer
// is full: the key was not taken and waits with the backend.
bool TypeKey(KeyStroke key);
