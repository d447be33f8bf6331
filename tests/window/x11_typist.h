// A key typed or a click into a window the way a user's reaches it: X events
// from a connection of its own, while the program runs on.
#pragma once

#include <SDL2/SDL_video.h>

#include <thread>

// Types the key named `key_name` (an X keysym name such as "a") into
// `window` after `after_ms`, on a thread of its own for the caller to join.
std::thread TypeLater(SDL_Window* window, const char* key_name, int after_ms);

// The same at once, from this thread, into the X window `x_window`.
void TypeInto(unsigned long x_window, const char* key_name);

// The same with Ctrl held down (Ctrl+F: key_name "f").
void TypeWithControlInto(unsigned long x_window, const char* key_name);

struct WindowPoint {
  int x = 0, y = 0;
};

// Mouse button `button` (1 left, 3 right, 4 and 5 the wheel away and
// towards, 8 back) pressed at `from` in the X window `x_window`, held
// `held_ms` and released at `to`.
void StrokeInto(unsigned long x_window, unsigned button, WindowPoint from, WindowPoint to, int held_ms = 0);

// Moves the pointer over the X window `x_window`: a program waiting for the
// display wakes and finds events pushed into SDL's queue meanwhile.
void MovePointerOver(unsigned long x_window);
