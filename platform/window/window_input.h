// The window's input: SDL's events taken without pumping them more often than
// needed and posted to the machine, the window's own keys (fullscreen,
// screenshot, copy, speech, the find line) kept from the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/window/run_clock.h"
#include "platform/window/title_notice.h"
#include "platform/window/window_find.h"
#include "platform/window/window_view.h"

struct WindowInput {
  int displayConnection = -1;  // watched for input; -1: SDL waits itself
  bool pumpDue = true;         // input may have come: SDL should pump its events
  std::uint64_t lastPumpUs = 0;
  std::uint64_t lastLookUs = 0;        // when the last wait for input ended
  const Framebuffer* shown = nullptr;  // what F12 saves: the last frame's picture, while the window is open
  std::string_view words;              // what Ctrl+C copies: the last frame's words
  TitleNotice notice;                  // where the last screenshot went, for a few seconds
  bool debugTiming = false;            // stamp every key
  bool copied = false;                 // Ctrl+C put the screen's words on the clipboard
  WindowFind find;                     // the find line (Ctrl+F), drawn over the picture while open
  bool closed = false;  // the user closed the window, or dropped a file on it that restarts the run
};

// Takes the events that came (none while no window is open) and posts them.
// Closing the window, or a file dropped on it that starts the program again,
// sets `closed`, after which none are taken; a notice in the title ends when
// due, and one begins when speech does. True when the window needs the
// picture again (exposed, resized, fullscreen toggled).
bool TakeWindowInput(WindowInput& input, WindowView& view, const RunClock& clock);

// Waits up to timeout_ms (0: just looks, -1: no limit) for input from the display.
void WaitForWindowInput(WindowInput& input, int timeout_ms, const RunClock& clock);
