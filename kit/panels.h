// Bevelled one-pixel frames and the striped background fill.
#pragma once

#include <cstdint>

// Outline of columns x..x+width and rows y..y+height; sunken draws the top and
// left edges black and the bottom and right light blue, raised the reverse.
void DrawBevelFrame(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, bool sunken);

// Rows y1..y2 from x1 to x2 in the background pattern: even rows blue, odd black.
void StripedFill(std::int16_t y1, std::int16_t y2, std::int16_t x1, std::int16_t x2);
