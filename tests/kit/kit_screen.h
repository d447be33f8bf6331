// Runs a piece of kit drawing in a headless graphics run and keeps what it left:
// the screen and the library's drawing colour.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/framebuffer.h"

inline constexpr std::uint8_t kUntouched = 5;  // the screen's colour before the drawing

struct KitScreen {
  Framebuffer pixels{};
  std::int16_t colourAfter = -1;

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }
};

// The screen starts all kUntouched, the 8×8 font at size 0, left/top justified.
KitScreen DrawOnScreen(const std::function<void()>& draw);

// Points whose colour differs between two screens, inside x0..x1, y0..y1.
int DifferingPixels(const KitScreen& a, const KitScreen& b, int x0, int y0, int x1, int y1);

// Checks row y from x on against a glyph-style row text: "#" in `colour`,
// anything else untouched.
void ExpectRow(const KitScreen& screen, int x, int y, const char* row, std::uint8_t colour);

// Checks that the outline of the rectangle x0..x1, y0..y1 is untouched.
void ExpectRingUntouched(const KitScreen& screen, int x0, int y0, int x1, int y1);
