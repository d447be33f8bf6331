// The steps of one frame: erase and draw the strokes, turn the figure, wait
// for the display.
#pragma once

#include <cstdint>

namespace intro {

inline constexpr std::int16_t kCentreX = 121;  // byte 41 of scan line 241
inline constexpr std::int16_t kCentreY = 60;

// The intro's names, as the program had them.
// NOLINTBEGIN(readability-identifier-naming)
extern std::uint16_t angle;  // degrees
extern std::int16_t frameSin, frameCos;
// NOLINTEND(readability-identifier-naming)

// Point numbers in the stroke table become byte offsets into the view table.
void ConvertStrokeTable();
// Every stroke of the view table, about the centre, in the current colour.
void DrawStrokes();
// The view table from the model at the current angle, which then moves on by 1°.
// Both terms of x' use the cosine and both of y' the sine: not a rotation.
void TransformFigure();
// Polls port 3DAh until the retrace bit is up.
void WaitForRetrace();
// 2° more, which with the transform's 1° makes 3° a frame; 0° again after 357°.
void AdvanceAngle();

}  // namespace intro
