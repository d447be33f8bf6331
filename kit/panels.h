// Bevelled one-pixel frames and the striped background fill.
#pragma once

#include <cstdint>
#include <span>

// Outline of columns x..x+width and rows y..y+height; sunken draws the top and
// left edges black and the bottom and right light blue, raised the reverse.
void DrawBevelFrame(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, bool sunken);

// A frame as a screen's table holds it.
struct BevelFrame {
  std::int16_t x, y, width, height;
  bool sunken;
};

// Each frame with DrawBevelFrame, in order.
void DrawBevelFrames(std::span<const BevelFrame> frames);

// Rows y1..y2 from x1 to x2 in the background pattern: even rows blue, odd black.
void StripedFill(std::int16_t y1, std::int16_t y2, std::int16_t x1, std::int16_t x2);
