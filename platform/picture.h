// The picture as values: the 640×480 screen of palette indices, the 16
// colours of the VGA palette, boxes on it, and which rows and columns of it
// changed.
// Both the machine (framebuffer.h) and the backends' door (backend.h) are
// made of these.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

using Framebuffer = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

// Rows first to last of the picture; none when last < first.
struct ScreenRows {
  int first = kScreenHeight;
  int last = -1;
};

// A box of picture pixels, both ends included.
struct TextBox {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
};

// The columns first to last of one picture row; none when last < first.
struct SourceColumns {
  int first = 0;
  int last = kScreenWidth - 1;
};
using RowColumns = std::array<SourceColumns, kScreenHeight>;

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
