// The SDL window that shows the framebuffer: sharp pixels, a whole scale when
// it fits, 4:3 kept and black bars around when the window is resized, and
// fullscreen on the desktop's own mode.
#pragma once

#include <SDL2/SDL_video.h>

#include <string>

#include "platform/framebuffer.h"

struct WindowView {
  SDL_Window* window = nullptr;
  int windowed_width = 0;  // the size to come back to from fullscreen
  int windowed_height = 0;
};

enum class WindowOpen { Opened, NoDisplay, Failed };

// Starts SDL's video when needed and opens the window; scale 0 picks the
// largest that fits the desktop. On failure `error` says why.
WindowOpen OpenWindowView(WindowView& view, const char* title, int scale, bool fullscreen,
                          std::string& error);
void CloseWindowView(WindowView& view);

void ShowPicture(WindowView& view, const Framebuffer& picture);
void ToggleFullscreen(WindowView& view);
