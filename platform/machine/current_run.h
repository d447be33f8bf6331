// The run as the machine's services see it: its clock, the input that came,
// what happens when a key test finds no key or a key read must wait, time
// passing, the speaker, and the screen's changes. The run answers
// (core/program_run.h); between runs one that does nothing stands in, so
// that unit tests can call the services outside a run.
#pragma once

#include <cstdint>

class Run {
 public:
  virtual ~Run() = default;

  // Microseconds since the run began, virtual in headless runs: the intro's
  // retrace sees the refresh the run sleeps to.
  virtual std::uint64_t NowUs() = 0;
  // The same clock in milliseconds, for the trace.
  std::uint64_t NowMs() { return NowUs() / 1000; }

  // Called by every key test and key read before it looks at the keyboard:
  // moves input that arrived meanwhile into the keyboard buffer. False once
  // the run is to end (the window was closed, the page left): the key test
  // then ends it.
  virtual bool PollInput() = 0;

  // Called when a key-waiting test found no key, in graphics mode, and in
  // text mode unless the terminal has the keys. `idle` is set when the test
  // before it found none either; `waiting` when, besides, nothing observable
  // happened in between: the program only waits, and the run may block until
  // input or the next moment something is due.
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

  // Called when graphics mode begins or ends.
  virtual void GraphicsMode(bool on) = 0;

  // Called in text mode whenever the text screen changed (and once when
  // graphics mode ends), unless the run shows its text screens in the
  // terminal.
  virtual void TextScreenChanged() = 0;
};

// The current run; between runs one that does nothing.
Run& CurrentRun();
// Set by RunProgram for the run (null: none).
void SetCurrentRun(Run* run);
