#include "platform/window/window_view.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/window/picture_scale.h"
#include "platform/window/quiet_stderr.h"

namespace {

constexpr std::array<std::uint32_t, 256> MakeColours() {
  std::array<std::uint32_t, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& c = kVgaPalette[i % kVgaPalette.size()];
    colours[i] = 0xFF000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
  }
  return colours;
}

constexpr std::array<std::uint32_t, 256> kColours = MakeColours();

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
  // The picture is small: SDL's own renderer into the window's shared-memory
  // image costs less time to start, less memory and less CPU than a GL
  // context. SDL_RENDER_DRIVER still picks another.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const int chosen = ChosenScale(scale);
  view.windowed_width = kScreenWidth * chosen;
  view.windowed_height = kScreenHeight * chosen;
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  view.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, view.windowed_width,
                                 view.windowed_height, flags);
  if (view.window == nullptr) return Fail(view, error);
  view.renderer = SDL_CreateRenderer(view.window, -1, 0);
  if (view.renderer == nullptr) return Fail(view, error);
  view.texture = SDL_CreateTexture(view.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   kScreenWidth, kScreenHeight);
  if (view.texture == nullptr) return Fail(view, error);
  SDL_SetTextureScaleMode(view.texture, SDL_ScaleModeNearest);
  SDL_StartTextInput();
  return WindowOpen::Opened;
}

void CloseWindowView(WindowView& view) {
  if (view.texture != nullptr) SDL_DestroyTexture(view.texture);
  if (view.renderer != nullptr) SDL_DestroyRenderer(view.renderer);
  if (view.window != nullptr) SDL_DestroyWindow(view.window);
  view = WindowView{};
}

void ShowPicture(WindowView& view, const Framebuffer& picture) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(view.texture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    const std::uint8_t* source = &picture[static_cast<std::size_t>(y * kScreenWidth)];
    for (int x = 0; x < kScreenWidth; ++x) row[x] = kColours[source[x]];
  }
  SDL_UnlockTexture(view.texture);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(view.renderer, &width, &height);
  const PictureRect fit = FitPicture(width, height);
  const SDL_Rect target{fit.x, fit.y, fit.width, fit.height};
  SDL_SetRenderDrawColor(view.renderer, 0, 0, 0, 255);
  SDL_RenderClear(view.renderer);
  SDL_RenderCopy(view.renderer, view.texture, nullptr, &target);
  SDL_RenderPresent(view.renderer);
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
