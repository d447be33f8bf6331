// The screen both graphical programs draw into: 640×480 palette indices,
// shown by whichever backend runs.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

using Framebuffer = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

// The one screen of the machine (graphics library and intro's VGA alike).
Framebuffer& Screen();

// Whoever writes into the screen marks the rows where a pixel changed: a
// backend shows the picture only when it changed, and a redraw that changes
// nothing keeps no one awake.
void MarkScreenRowsChanged(int first_row, int last_row);

// The rows marked since the picture was last shown; none when last < first.
// The backends ask through core/shown_picture.h.
struct ScreenRows {
  int first = kScreenHeight;
  int last = -1;
};
ScreenRows ChangedScreenRows();
bool ScreenChanged();
// Called once the picture as it is now has been shown, or found the same as
// the one shown.
void ForgetScreenChanges();
// Whether the marked rows of the screen equal those of `picture`: a redraw of
// the same thing marks rows but changes nothing.
bool MarkedRowsEqual(const Framebuffer& picture);

// Whether the picture differs from what it was at the last call, drawn over
// and back counting as no change (for the key tests' idle rule).
bool ScreenMovedOn();

struct Rgb {
  std::uint8_t r, g, b;
};

// The standard 16-colour VGA palette.
inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};
