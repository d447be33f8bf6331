// The window's image in memory shared with an X server, put into the window
// without waiting for the server to take it: the server is only made to have
// finished with the last one before the next is drawn, by which time it
// almost always has. SDL's window surface waits for every one, a second
// wake-up each frame. Where the display is not X11, shares no memory or
// holds its pixels some other way than 0x00RRGGBB, there is none.
#pragma once

#include <SDL2/SDL_video.h>

#include <cstdint>

#include "platform/backend.h"

struct SharedImage;

// None (nullptr) where the window cannot have one.
SharedImage* OpenSharedImage(SDL_Window* window);
void CloseSharedImage(SharedImage* image);

// The image's pixels, once the server is done with them, the size of the
// window, `pitch_pixels` from one row to the next; `fresh` says they were
// made anew and hold nothing yet. None (nullptr) when no image can be had.
std::uint32_t* SharedPixels(SharedImage& image, int width, int height, int& pitch_pixels, bool& fresh);

// Sends the strips of the image into the window, each in one put; the
// server says it is done with them by one event, after the last.
void PutSharedStrips(SharedImage& image, const OutputStrips& strips);
