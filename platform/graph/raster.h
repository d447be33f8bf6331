// Pixels and lines into the screen, clipped to it whatever the coordinates.
#pragma once

#include <cstdint>

void PlotPixel(int x, int y, std::uint8_t colour);
// Both end points drawn. A line is clipped before it is stepped, so at most
// one step per screen column or row is taken however long it is.
void DrawLine(int x1, int y1, int x2, int y2, std::uint8_t colour);
