// The picture the page shows, kept for it in the program's memory: the one
// last handed over, in RGBA for the page's picture canvas, and, at a canvas
// size between whole scales, smoothed to that size by the rule every
// backend shows the picture by (SmoothPicture, backend.h) when the page
// shows it. The page
// (page_view.js) asks for the canvas's size and for the smoothed rows
// through the functions exported here, whether the program runs, waits or
// has ended.
#pragma once

#include <cstdint>

#include "platform/backend.h"

// The picture handed over, with its changes since the one before: kept, and
// returned as 640×480 RGBA pixels, valid until the next; only the box that
// holds the changes, which `changed` says, is taken anew.
const std::uint32_t* KeepPagePicture(const Framebuffer& picture, const PictureChanges& changes,
                                     PictureRect& changed);

extern "C" {

// The canvas for a stage of room_width × room_height device pixels (less the
// room kept for the focus ring), at `ratio` device pixels a CSS pixel, the
// picture at a whole scale of CSS pixels `fixed_scale` (0: the largest that
// fits) or else the largest 4:3 size whose sides are whole in both kinds of
// pixels: the canvas's width and height in device pixels, and the CSS pixels
// of the smallest length whole in both, which the canvas is placed on.
const double* FitPageCanvas(int room_width, int room_height, double ratio, int fixed_scale);

// The picture smoothed at the canvas's size between whole scales, where it
// changed since the last call (all of it after a new size): the first and
// the last row drawn anew (none when the last is before the first, and
// always none at whole scales, which the page enlarges itself), and where
// its width × height RGBA pixels lie.
const std::int32_t* SmoothPagePicture();

}  // extern "C"
