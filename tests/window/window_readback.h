// What the window shows, read back from the X server.
#pragma once

#include <SDL2/SDL_video.h>

#include <cstdint>
#include <string>
#include <vector>

// Not the framebuffer's Rgb: X11's headers, which the reading needs, take the
// framebuffer header's names.
struct ShownRgb {
  std::uint8_t r, g, b;
};

struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<ShownRgb> pixels;  // row after row

  const ShownRgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A part of a window, in its pixels; width 0: all of it.
struct WindowPart {
  int x = 0, y = 0, width = 0, height = 0;
};

// The whole window or a part of it. Empty when the window is not on an X
// display.
WindowPixels ReadWindowBack(SDL_Window* window, WindowPart part = {});

// The same from a connection of the test's own, for a window found by its title
// (empty while there is none).
WindowPixels ReadWindowBack(const char* display_name, const char* title);

// The whole screen of the display, from a connection of the test's own.
WindowPixels ReadScreenBack(const char* display_name);

// The window's icon as the window manager sees it (_NET_WM_ICON); empty
// when it has none.
WindowPixels ReadWindowIcon(SDL_Window* window);

// The X window of that title on the display (0: none), from a connection of
// the test's own.
unsigned long XWindowTitled(const char* title);
// The same, waited for up to `most_ms`.
unsigned long WaitForWindowTitled(const std::string& title, int most_ms);

// Does what a window manager does for a window that asks for full screen
// (Xvfb has none): gives it the whole screen.
void GiveWholeScreen(SDL_Window* window);

// The program's window (of this process).
SDL_Window* ProgramWindow();
