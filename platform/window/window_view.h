// The SDL window that shows the framebuffer, scaled by the CPU into the
// window's own image: the largest 4:3 area filled (whole scales stay sharp
// squares; any other size is the picture enlarged by a whole scale and then
// smoothed down, so every edge stays within one output pixel of crisp),
// black bars around, fullscreen on the desktop's own mode. Measured, this
// costs less than SDL's renderer where no GPU draws, and only the rows that
// changed are scaled and sent. On X11 the image is one shared with the server
// (shared_image.h), elsewhere SDL's window surface.
#pragma once

#include <SDL2/SDL_video.h>

#include <string>

#include "platform/backend.h"
#include "platform/window/find_overlay.h"
#include "platform/window/shared_image.h"

struct WindowView {
  SDL_Window* window = nullptr;
  bool wholeScalesOnly = false;  // KWADRYNA_SCALE=integer
  int windowedWidth = 0;         // the size to come back to from fullscreen
  int windowedHeight = 0;
  SharedImage* shared = nullptr;         // none: SDL's window surface shows the picture
  const FindOverlay* overlay = nullptr;  // drawn over the picture once it is scaled
};

struct WindowSizing {
  int scale = 0;  // asked for; 0: the default
  bool wholeScalesOnly = false;
  bool fullscreen = false;
};

enum class WindowOpen { Opened, NoDisplay, Failed };

// Starts SDL's video when needed and opens the window. On failure `error`
// says why; `notice` says when the scale asked for did not fit.
WindowOpen OpenWindowView(WindowView& view, const char* title, const WindowSizing& sizing, std::string& error,
                          std::string& notice);
void CloseWindowView(WindowView& view);

// Shows the picture; `rows` are the ones that changed since the last picture
// shown (all of them when the window needs it whole), and of each only the
// `columns` that changed, when said; only they are scaled and sent where the
// window allows. Returns the number of pixels sent to the display.
long long ShowPicture(WindowView& view, const Framebuffer& picture, SourceRows rows,
                      const RowColumns* columns = nullptr);
void ToggleFullscreen(WindowView& view);
