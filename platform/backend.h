// What the platform needs from a way of running: time, keys, presentation and
// sound. Two implementations: the window (SDL2 window and audio, terminal for
// text screens) and headless (key script, virtual clock, snapshots).
#pragma once

#include <cstdint>

class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds since the run began; virtual in headless runs.
  virtual std::uint64_t NowMs() = 0;

  // Called by every key test and key read before it looks at the keyboard:
  // moves keys that arrived meanwhile into the keyboard buffer.
  virtual void PollInput() = 0;

  // Called when a key-waiting test found no key. `idle` is set when the test
  // before it found none either: the program is waiting.
  virtual void AfterEmptyKeyTest(bool idle) = 0;

  // Called when a key read finds no key; returns when one may have arrived.
  virtual void WaitForKey() = 0;

  // Called by Delay: lets the time pass.
  virtual void Delay(std::uint16_t delay_ms) = 0;

  // Called when the intro finds the retrace bit clear: returns at the start of
  // the next 60 Hz refresh.
  virtual void WaitForNextRefresh() = 0;

  // Called when the speaker changes: a tone of freq_hz, or 0 for silence.
  virtual void Speaker(std::uint16_t freq_hz) = 0;

  // Called when graphics mode begins (title names the program) or ends.
  virtual void GraphicsMode(bool on, const char* title) = 0;

  // Called after the text screen changed.
  virtual void TextScreenChanged() = 0;

  // Called once when the run ends, whichever way, before the exit code is returned.
  virtual void Shutdown() = 0;
};

// The backend of the current run.
Backend& CurrentBackend();
