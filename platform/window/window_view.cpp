#include "platform/window/window_view.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/window/picture_scale.h"
#include "platform/window/quiet_stderr.h"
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

WindowSize OpeningSize(const WindowSizing& sizing, std::string& notice) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
  const int fitting = LargestFittingScale(desktop.w, desktop.h);
  if (sizing.scale > fitting)
    notice = "KWADRYNA_SCALE=" + std::to_string(sizing.scale) + " does not fit the screen; " +
             std::to_string(fitting) + " is used";
  return OpeningWindowSize(desktop.w, desktop.h, sizing.scale, sizing.whole_scales_only);
}

// A renderer that draws with the CPU behind an OpenGL front costs more than
// SDL's own software renderer.
bool RastersInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string != nullptr ? get_string(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const char* text = reinterpret_cast<const char*>(name);
  return std::strstr(text, "llvmpipe") != nullptr || std::strstr(text, "softpipe") != nullptr ||
         std::strstr(text, "Software Rasterizer") != nullptr;
}

// The GPU's renderer where there is one, else SDL's software renderer; a
// renderer the user asked SDL for is taken as it comes.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer != nullptr && std::getenv("SDL_RENDER_DRIVER") == nullptr && RastersInSoftware(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

WindowOpen Fail(WindowView& view, std::string& error) {
  error = SDL_GetError();
  CloseWindowView(view);
  return WindowOpen::Failed;
}

constexpr std::uint32_t Argb(const Rgb& colour) {
  return 0xFF000000u | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
}

constexpr std::array<std::uint32_t, 16> kArgbPalette = [] {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = Argb(kVgaPalette[i]);
  return colours;
}();

void StreamRows(SDL_Texture* texture, const Framebuffer& picture, int first_row, int last_row) {
  const SDL_Rect rows{0, first_row, kScreenWidth, last_row - first_row + 1};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &rows, &pixels, &pitch) != 0) return;
  for (int y = first_row; y <= last_row; ++y) {
    auto* out =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + (y - first_row) * pitch);
    const std::uint8_t* in = &picture[static_cast<std::size_t>(y * kScreenWidth)];
    for (int x = 0; x < kScreenWidth; ++x) out[x] = kArgbPalette[in[x] & 15];
  }
  SDL_UnlockTexture(texture);
}

// The texture the picture is enlarged into, made anew when the scale changes.
SDL_Texture* Enlarged(WindowView& view, int scale) {
  if (view.enlarged != nullptr && view.enlarged_scale == scale) return view.enlarged;
  if (view.enlarged != nullptr) SDL_DestroyTexture(view.enlarged);
  view.enlarged = SDL_CreateTexture(view.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kScreenWidth * scale, kScreenHeight * scale);
  view.enlarged_scale = view.enlarged != nullptr ? scale : 0;
  if (view.enlarged != nullptr) SDL_SetTextureScaleMode(view.enlarged, SDL_ScaleModeLinear);
  return view.enlarged;
}

}  // namespace

WindowOpen OpenWindowView(WindowView& view, const char* title, const WindowSizing& sizing, std::string& error,
                          std::string& notice) {
  const WindowOpen video = StartVideo();
  if (video != WindowOpen::Opened) return video;
  // Where the CPU draws, the window's shared-memory image is the cheapest way
  // to the screen.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const WindowSize size = OpeningSize(sizing, notice);
  view.whole_scales_only = sizing.whole_scales_only;
  view.windowed_width = size.width;
  view.windowed_height = size.height;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (sizing.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  view.window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (view.window == nullptr) return Fail(view, error);
  SetWindowIcon(view.window);
  view.renderer = CreateRenderer(view.window);
  if (view.renderer == nullptr) return Fail(view, error);
  view.picture = SDL_CreateTexture(view.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   kScreenWidth, kScreenHeight);
  if (view.picture == nullptr) return Fail(view, error);
  SDL_SetTextureScaleMode(view.picture, SDL_ScaleModeNearest);
  SDL_StartTextInput();
  return WindowOpen::Opened;
}

void CloseWindowView(WindowView& view) {
  if (view.enlarged != nullptr) SDL_DestroyTexture(view.enlarged);
  if (view.picture != nullptr) SDL_DestroyTexture(view.picture);
  if (view.renderer != nullptr) SDL_DestroyRenderer(view.renderer);
  if (view.window != nullptr) SDL_DestroyWindow(view.window);
  view = WindowView{};
}

void ShowPicture(WindowView& view, const Framebuffer& picture, int first_row, int last_row) {
  if (first_row <= last_row) StreamRows(view.picture, picture, first_row, last_row);
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(view.renderer, &width, &height) != 0) return;
  const PictureRect fit = FitPicture(width, height, view.whole_scales_only);
  const SDL_Rect place{fit.x, fit.y, fit.width, fit.height};
  SDL_Texture* enlarged = nullptr;
  if (fit.width % kScreenWidth != 0 || fit.height % kScreenHeight != 0) {
    enlarged = Enlarged(view, EnlargingScale(fit));
    if (enlarged != nullptr && SDL_SetRenderTarget(view.renderer, enlarged) != 0) enlarged = nullptr;
    if (enlarged != nullptr) {
      SDL_RenderCopy(view.renderer, view.picture, nullptr, nullptr);
      SDL_SetRenderTarget(view.renderer, nullptr);
    }
  }
  SDL_SetRenderDrawColor(view.renderer, 0, 0, 0, 255);
  SDL_RenderClear(view.renderer);
  SDL_RenderCopy(view.renderer, enlarged != nullptr ? enlarged : view.picture, nullptr, &place);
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
