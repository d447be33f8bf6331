// What the intro's tests look at: the bytes it stored in display memory, as
// points of its logical grid of 320-byte rows.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "platform/framebuffer.h"

using LogicalPoint = std::pair<int, int>;  // (x, y): the byte at x + 320·y

// Every offset whose plane 0 byte is not 0.
std::set<int> LitOffsets();
std::set<LogicalPoint> LitPoints();

// The screen the intro shows at `angle`: the credit and that frame alone,
// made with its own procedures on a fresh machine.
Framebuffer ExpectedScreenAt(std::uint16_t angle);
