// The SDL window that shows the framebuffer through SDL's renderer: the
// picture streamed into a texture, shown in the largest 4:3 area (whole
// scales stay sharp squares; any other size is the picture enlarged by a
// whole scale and then smoothed down, so every edge stays within one output
// pixel of crisp), black bars around, fullscreen on the desktop's own mode.
#pragma once

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <string>

#include "platform/framebuffer.h"

struct WindowView {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;   // the 640×480 picture in the window's colours
  SDL_Texture* enlarged = nullptr;  // the picture at enlarged_scale, to be smoothed down
  int enlarged_scale = 0;
  bool whole_scales_only = false;  // KWADRYNA_SCALE=integer
  int windowed_width = 0;          // the size to come back to from fullscreen
  int windowed_height = 0;
};

struct WindowSizing {
  int scale = 0;  // asked for; 0: the default
  bool whole_scales_only = false;
  bool fullscreen = false;
};

enum class WindowOpen { Opened, NoDisplay, Failed };

// Starts SDL's video when needed and opens the window. On failure `error`
// says why; `notice` says when the scale asked for did not fit.
WindowOpen OpenWindowView(WindowView& view, const char* title, const WindowSizing& sizing, std::string& error,
                          std::string& notice);
void CloseWindowView(WindowView& view);

// Shows the picture; rows first_row to last_row are the ones that changed
// since the last picture shown (all of them after the window was opened).
void ShowPicture(WindowView& view, const Framebuffer& picture, int first_row, int last_row);
void ToggleFullscreen(WindowView& view);
