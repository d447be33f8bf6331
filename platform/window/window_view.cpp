#include "platform/window/window_view.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/window/picture_scale.h"
#include "platform/window/quiet_stderr.h"
#include "platform/window/scale_picture.h"
#include "platform/window/window_icon.h"

namespace {

// SDL falls back to a display of its own that nobody sees; that is no display.
bool RealDisplay() {
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

WindowOpen StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return WindowOpen::Opened;
  const int saved = QuietStandardError();
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  RestoreStandardError(saved);
  if (failed != 0) return WindowOpen::NoDisplay;
  if (RealDisplay()) return WindowOpen::Opened;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return WindowOpen::NoDisplay;
}

int ChosenScale(int scale) {
  if (scale > 0) return scale;
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
  return DefaultScale(desktop.w, desktop.h);
}

WindowOpen Fail(WindowView& view, std::string& error) {
  error = SDL_GetError();
  CloseWindowView(view);
  return WindowOpen::Failed;
}

}  // namespace

WindowOpen OpenWindowView(WindowView& view, const char* title, int scale, bool fullscreen,
                          std::string& error) {
  const WindowOpen video = StartVideo();
  if (video != WindowOpen::Opened) return video;
  // The picture is small: scaled by the CPU into the window's shared-memory
  // image it costs less time to start, less memory and less CPU than a GL
  // context would.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const int chosen = ChosenScale(scale);
  view.windowed_width = kScreenWidth * chosen;
  view.windowed_height = kScreenHeight * chosen;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  view.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, view.windowed_width,
                                 view.windowed_height, flags);
  if (view.window == nullptr || SDL_GetWindowSurface(view.window) == nullptr) return Fail(view, error);
  ShowWindowIcon(view.window);
  SDL_StartTextInput();
  return WindowOpen::Opened;
}

void CloseWindowView(WindowView& view) {
  if (view.window != nullptr) SDL_DestroyWindow(view.window);
  view = WindowView{};
}

void ShowPicture(WindowView& view, const Framebuffer& picture) {
  // Asked for anew each time: resizing the window replaces it.
  SDL_Surface* window = SDL_GetWindowSurface(view.window);
  if (window == nullptr) return;
  // Scaled straight into a 32-bit window; any other kind gets a copy converted.
  SDL_Surface* target =
      window->format->BytesPerPixel == 4
          ? window
          : SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_XRGB8888);
  if (target == nullptr) return;
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = SDL_MapRGB(target->format, kVgaPalette[i].r, kVgaPalette[i].g, kVgaPalette[i].b);
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  const PixelTarget pixels{static_cast<std::uint32_t*>(target->pixels), target->w, target->h,
                           target->pitch / 4};
  ScalePicture(picture, colours, SDL_MapRGB(target->format, 0, 0, 0), FitPicture(target->w, target->h),
               pixels);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (target != window) {
    SDL_BlitSurface(target, nullptr, window, nullptr);
    SDL_FreeSurface(target);
  }
  SDL_UpdateWindowSurface(view.window);
}

void ToggleFullscreen(WindowView& view) {
  if ((SDL_GetWindowFlags(view.window) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(view.window, 0);
    SDL_SetWindowSize(view.window, view.windowed_width, view.windowed_height);
    return;
  }
  SDL_GetWindowSize(view.window, &view.windowed_width, &view.windowed_height);
  SDL_SetWindowFullscreen(view.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}
