// What a window shows against a picture of the framebuffer's kind.
#pragma once

#include "platform/framebuffer.h"
#include "tests/window/window_readback.h"

// How many of the window's pixels differ from `picture` scaled by a whole
// factor to fill it; -1 when the window is no whole multiple of the picture.
long WrongPixels(const WindowPixels& shown, const Framebuffer& picture);
