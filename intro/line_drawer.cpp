#include "intro/line_drawer.h"

#include "intro/machine_word.h"
#include "platform/vga.h"

namespace intro {

std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
std::uint8_t colour = kEraseColour;
std::int16_t incr1 = 0, incr2 = 0;
bool xMajor = false;

namespace {

void Step(std::uint16_t& offset, std::int16_t bytes) {
  offset = static_cast<std::uint16_t>(offset + bytes);
}

// A straight run: vertical (a row apart) or horizontal (a byte apart).
void Run(std::uint16_t offset, std::int16_t count, std::int16_t step) {
  for (; count > 0; --count) {
    VgaStore(offset, colour);
    Step(offset, step);
  }
}

// The inner loop is chosen once per line: x-major steps a byte and sometimes
// a row, y-major the reverse. An error term of exactly 0 moves the minor
// coordinate.
void SlopedLine() {
  const std::int16_t dx = Word(x2 - x1);
  const std::int16_t dy = Word(y2 > y1 ? y2 - y1 : y1 - y2);
  const std::int16_t row_step = y2 > y1 ? kRowBytes : Word(-kRowBytes);
  xMajor = dy <= dx;
  const std::int16_t major = xMajor ? dx : dy;
  const std::int16_t minor = xMajor ? dy : dx;
  const std::int16_t major_step = xMajor ? 1 : row_step;
  const std::int16_t minor_step = xMajor ? row_step : 1;
  incr1 = Word(2 * minor);
  std::int16_t d = Word(2 * minor - major);
  incr2 = Word(2 * (minor - major));
  std::uint16_t offset = PointOffset(x1, y1);
  for (std::int16_t count = Word(major + 1); count > 0; --count) {
    VgaStore(offset, colour);
    Step(offset, major_step);
    if (d < 0) {
      d = Word(d + incr1);
    } else {
      d = Word(d + incr2);
      Step(offset, minor_step);
    }
  }
}

}  // namespace

std::uint16_t PointOffset(std::int16_t x, std::int16_t y) {
  const auto row_word = static_cast<std::uint16_t>(static_cast<std::uint8_t>(y) << 8);
  return static_cast<std::uint16_t>(x + row_word + (row_word >> 2));
}

void DrawLine() {
  if (x1 == x2) {
    const std::int16_t top = y1 < y2 ? y1 : y2;
    Run(PointOffset(x1, top), Word((y2 > y1 ? y2 - y1 : y1 - y2) + 1), kRowBytes);
    return;
  }
  if (x2 < x1) {
    const std::int16_t x = x1, y = y1;
    x1 = x2;
    y1 = y2;
    x2 = x;
    y2 = y;
  }
  if (y1 == y2) {
    Run(PointOffset(x1, y1), Word(x2 - x1 + 1), 1);
    return;
  }
  SlopedLine();
}

}  // namespace intro
