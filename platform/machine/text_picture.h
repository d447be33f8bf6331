// The 80×25 text screen as a picture, for presenters that have no terminal to
// show it in (a window started from a desktop menu, a web page): the VGA 8×16
// font, light grey on black, rows 40 to 439 of the 640×480 picture, the
// cursor a steady underline.
#pragma once

#include "platform/framebuffer.h"
#include "platform/text_screen.h"

inline constexpr int kTextPictureTop = 40;
inline constexpr int kTextCellWidth = 8;
inline constexpr int kTextCellHeight = 16;

void DrawTextPicture(const TextScreen& screen, Framebuffer& picture);
