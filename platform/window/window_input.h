// The window's input: SDL's events taken without pumping them more often than
// needed, keys queued while the keyboard buffer is full, the window's own
// keys (fullscreen, screenshot, copy, speech) kept from the program.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/window/run_clock.h"
#include "platform/window/title_notice.h"
#include "platform/window/window_view.h"

struct WindowInput {
  int displayConnection = -1;  // watched for input; -1: SDL waits itself
  bool pumpDue = true;         // input may have come: SDL should pump its events
  std::uint64_t lastPumpUs = 0;
  std::uint64_t lastLookUs = 0;        // when the last wait for input ended
  std::uint64_t lastKeyUs = 0;         // when the last key reached the keyboard buffer
  std::deque<KeyStroke> pending;       // typed ahead of the program
  std::string screenshotDir;           // where F12 saves the screen; empty: the default folder
  const Framebuffer* shown = nullptr;  // what F12 saves: the picture the window shows
  int screenshotNumber = 1;            // the first number to try for the next one
  TitleNotice notice;                  // where the last one went, for a few seconds
  bool debugTiming = false;            // stamp every key
  bool closed = false;  // the user closed the window, or dropped a file on it that restarts the run
};

// Takes the events that came (none while no window is open): keys into the
// queue, then as many as fit into the keyboard buffer. Closing the window sets
// `closed`, after which none are taken; a notice in the title ends when due,
// and one begins when speech does. True when the window needs the picture
// again (exposed, resized, fullscreen toggled).
bool TakeWindowInput(WindowInput& input, WindowView& view, const RunClock& clock);

// Waits up to timeout_ms (0: just looks, -1: no limit) for input from the display.
void WaitForWindowInput(WindowInput& input, int timeout_ms, const RunClock& clock);
