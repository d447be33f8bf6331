// The intro's own line drawer: one byte per point straight into display
// memory, on a logical grid of 320-byte rows.
#pragma once

#include <cstdint>

namespace intro {

inline constexpr std::uint8_t kEraseColour = 0;
inline constexpr std::uint8_t kDrawColour = 17;  // lights pixels 3 and 7 of a byte
inline constexpr std::int16_t kRowBytes = 320;

// The end points and colour of the next line, and the drawer's own state.
// The intro's names, as the program had them.
// NOLINTBEGIN(readability-identifier-naming)
extern std::int16_t x1, y1, x2, y2;
extern std::uint8_t colour;
extern std::int16_t incr1, incr2;
extern bool xMajor;
// NOLINTEND(readability-identifier-naming)

// x + 256·y + 64·y: the row moved into the high byte, plus a quarter of that.
// Holds for rows 0 to 255.
std::uint16_t PointOffset(std::int16_t x, std::int16_t y);

// From (x1, y1) to (x2, y2) in colour, both end points included.
void DrawLine();

}  // namespace intro
