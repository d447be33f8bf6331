#include "platform/window/window_view.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/window/full_screen.h"
#include "platform/window/quiet_stderr.h"
#include "platform/window/window_size.h"
#include "platform/window/x_faults.h"

namespace {

// SDL falls back to a display of its own that nobody sees; that is no display.
bool RealDisplay() {
  // A driver named by the user is accepted whatever it is, even one without a visible display.
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

WindowOpen StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return WindowOpen::Opened;
  // Before SDL, which answers X errors itself and then hands them on to
  // the handler it found, and puts that back when it ends.
  WatchXFaults();
  const int saved = QuietStandardError();
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  RestoreStandardError(saved);
  if (failed != 0) return WindowOpen::NoDisplay;
  if (RealDisplay()) return WindowOpen::Opened;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return WindowOpen::NoDisplay;
}

WindowSize OpeningSize(const WindowSizing& sizing, std::string& notice) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
  const int fitting = LargestFittingScale(desktop.w, desktop.h);
  if (sizing.scale > fitting)
    notice = "KWADRYNA_SCALE=" + std::to_string(sizing.scale) + " does not fit the screen; " +
             std::to_string(fitting) + " is used";
  return OpeningWindowSize(desktop.w, desktop.h, sizing.scale, sizing.wholeScalesOnly);
}

WindowOpen Fail(WindowView& view, std::string& error) {
  // Read before closing, since the SDL calls made there could replace the message.
  error = SDL_GetError();
  CloseWindowView(view);
  return WindowOpen::Failed;
}

// The window's surface may order its channels in its own way, so the colours are mapped for each
// format.
std::array<std::uint32_t, 16> PaletteIn(const SDL_PixelFormat* format) {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = SDL_MapRGB(format, kVgaPalette[i].r, kVgaPalette[i].g, kVgaPalette[i].b);
  return colours;
}

// The palette as 0x00RRGGBB.
std::array<std::uint32_t, 16> XrgbPalette() {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] =
        std::uint32_t{kVgaPalette[i].r} << 16 | std::uint32_t{kVgaPalette[i].g} << 8 | kVgaPalette[i].b;
  return colours;
}

PixelTarget PixelsOf(SDL_Surface* surface) {
  // SDL gives the pitch in bytes, and a row may be padded: a pitch of 5504 is 1376 pixels even if
  // the width is 1366. The division holds only for 32-bit surfaces.
  return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
}

// Whole scales as sharp squares, any other size smoothed down from one:
// the strips drawn into `drawn`.
void Scale(const WindowView& view, const Framebuffer& picture, const std::array<std::uint32_t, 16>& colours,
           std::uint32_t black, const PixelTarget& target, SourceRows rows, const RowColumns* columns,
           OutputStrips& drawn) {
  const PictureRect fit = FitPicture(target.width, target.height, view.wholeScalesOnly);
  const bool whole_scale = fit.width % kScreenWidth == 0 && fit.height % kScreenHeight == 0;
  drawn.count = 0;
  if (whole_scale) {
    ScalePicture(picture, colours, black, fit, target, rows, columns, &drawn);
  } else {
    SmoothPicture(picture, colours, black, fit, target, rows, columns, &drawn);
  }
  if (view.overlay != nullptr) DrawFindOverlay(*view.overlay, target, fit, colours, drawn);
}

// The strips of a frame, kept out of the stack: one frame's at a time.
OutputStrips& DrawnStrips() {
  static OutputStrips drawn;
  return drawn;
}

// Into the image shared with the X server: the pixels sent, or -1 when it
// can no longer be had.
long long ShowShared(WindowView& view, const Framebuffer& picture, SourceRows rows,
                     const RowColumns* columns) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(view.window, &width, &height);
  bool fresh = false;
  int pitch_pixels = 0;
  std::uint32_t* pixels = SharedPixels(*view.shared, width, height, pitch_pixels, fresh);
  if (pixels == nullptr) {
    CloseSharedImage(view.shared);
    view.shared = nullptr;
    return -1;
  }
  // A new image holds nothing yet.
  if (fresh) {
    rows = SourceRows{};
    columns = nullptr;
  }
  OutputStrips& drawn = DrawnStrips();
  Scale(view, picture, XrgbPalette(), 0, PixelTarget{pixels, width, height, pitch_pixels}, rows, columns,
        drawn);
  PutSharedStrips(*view.shared, drawn);
  return StripPixels(drawn);
}

}  // namespace

WindowOpen OpenWindowView(WindowView& view, const char* title, const WindowSizing& sizing, std::string& error,
                          std::string& notice) {
  const WindowOpen video = StartVideo();
  if (video != WindowOpen::Opened) return video;
  // The picture is small: scaled by the CPU into the window's shared-memory
  // image it costs less time to start, less memory and less CPU than a GL
  // context would.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const WindowSize size = OpeningSize(sizing, notice);
  view.wholeScalesOnly = sizing.wholeScalesOnly;
  view.windowedWidth = size.width;
  view.windowedHeight = size.height;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (sizing.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  view.window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (view.window == nullptr) return Fail(view, error);
  SDL_SetWindowMinimumSize(view.window, kMinimumWindowWidth, kMinimumWindowHeight);
  if (sizing.fullscreen) FillScreenWithoutManager(view.window);
  view.shared = OpenSharedImage(view.window);
  if (view.shared == nullptr && SDL_GetWindowSurface(view.window) == nullptr) return Fail(view, error);
  SDL_StartTextInput();
  return WindowOpen::Opened;
}

void CloseWindowView(WindowView& view) {
  CloseSharedImage(view.shared);
  if (view.window != nullptr) {
    LetTheWindowGo(view.window);
    SDL_DestroyWindow(view.window);
  }
  view = WindowView{};
}

long long ShowPicture(WindowView& view, const Framebuffer& picture, SourceRows rows,
                      const RowColumns* columns) {
  if (rows.first > rows.last) return 0;
  if (view.shared != nullptr) {
    const long long sent = ShowShared(view, picture, rows, columns);
    if (sent >= 0) return sent;
    // SDL's window surface starts empty.
    rows = SourceRows{};
    columns = nullptr;
  }
  // Asked for anew each time: resizing the window replaces it.
  SDL_Surface* window = SDL_GetWindowSurface(view.window);
  if (window == nullptr) return 0;
  // Scaled straight into a 32-bit window; any other kind gets a copy converted.
  const bool direct = window->format->BytesPerPixel == 4;
  SDL_Surface* target =
      direct ? window : SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_XRGB8888);
  if (target == nullptr) return 0;
  const std::array<std::uint32_t, 16> colours = PaletteIn(target->format);
  const std::uint32_t black = SDL_MapRGB(target->format, 0, 0, 0);
  // A converted copy starts empty: it needs every pixel.
  if (!direct) {
    rows = SourceRows{};
    columns = nullptr;
  }
  const bool all_rows = WholePicture(rows, columns);
  OutputStrips& drawn = DrawnStrips();
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  Scale(view, picture, colours, black, PixelsOf(target), rows, columns, drawn);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (!direct) {
    SDL_BlitSurface(target, nullptr, window, nullptr);
    SDL_FreeSurface(target);
  }
  if (all_rows) {
    SDL_UpdateWindowSurface(view.window);
    return static_cast<long long>(window->w) * window->h;
  }
  std::array<SDL_Rect, OutputStrips::kMostStrips> changed{};
  for (int i = 0; i < drawn.count; ++i) {
    const PictureRect& strip = drawn.strips[static_cast<std::size_t>(i)];
    changed[static_cast<std::size_t>(i)] = {strip.x, strip.y, strip.width, strip.height};
  }
  if (drawn.count > 0) SDL_UpdateWindowSurfaceRects(view.window, changed.data(), drawn.count);
  return StripPixels(drawn);
}

void ToggleFullscreen(WindowView& view) {
  if ((SDL_GetWindowFlags(view.window) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(view.window, 0);
    BackFromFullScreen(view.window, view.windowedWidth, view.windowedHeight);
    return;
  }
  SDL_GetWindowSize(view.window, &view.windowedWidth, &view.windowedHeight);
  SDL_SetWindowFullscreen(view.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  FillScreenWithoutManager(view.window);
}
