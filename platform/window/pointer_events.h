// The mouse in the window as the pointer's events posted to the machine: the
// left button's press and release in picture pixels, the right and back
// buttons, the wheel. A touch screen's fingers arrive as the mouse events SDL makes of
// them. Moves between a press and its release are not needed: a stroke is
// its two ends, so SDL is told to drop them.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

// Once the window is open: SDL keeps no motion events, nor finger events
// beside the mouse events it makes of them.
void DropPointerMotion();

// Takes a mouse button or wheel event, and a window's loss of focus, which
// drops a stroke under way; any other event is left alone.
void TakePointerEvent(const SDL_Event& event, SDL_Window* window, bool whole_scales_only);
