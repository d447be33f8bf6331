// The time drawing took on the machines of 1994, for the runs that model it:
// Line charges it as it draws, and it passes (on the run's clock, the picture
// shown at the refreshes it spans) in steps while drawing goes on and in full
// before the next tone change, key test or delay. So a wipe sweeps down the
// screen and a tone that lasts while lines are drawn is heard.
#pragma once

#include <cstdint>

// Each pixel of a line: 40 lines across the pager's text area (537 pixels
// each) take 10 ms, as long as the reader's beeps.
inline constexpr std::uint64_t kLineNsPerPixel = 466;

// A run starts without the model (ModelDrawingTime in platform/drawing_time.h).
void ResetDrawingTime();

void ChargeLine(std::uint64_t pixels);
// Lets all the time owed pass.
void PayDrawingTime();
