// Waiting for the display's input without asking SDL to pump its events: on
// X11 a poll of the display connection, which wakes at once when a key comes
// and costs one system call, where a pump costs a dozen. Elsewhere, SDL's wait.
#pragma once

#include <SDL2/SDL_video.h>

// The display connection of `window`, or -1 when it cannot be watched.
int DisplayConnection(SDL_Window* window);

// Waits up to timeout_ms (0: just looks, -1: no limit) for input from the display; true when
// some may have come, so SDL should pump its events.
bool WaitForDisplay(int connection, int timeout_ms);
