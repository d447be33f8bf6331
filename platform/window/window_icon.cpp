#include "platform/window/window_icon.h"

#include <SDL2/SDL.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/core/run_state.h"
#include "platform/settings.h"

namespace {

struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Icons are small; a larger picture is refused rather than read whole.
constexpr png_uint_32 kLargestIconSide = 1024;

bool ReadIcon(const char* path, IconPicture& icon) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) return false;
  if (image.width > kLargestIconSide || image.height > kLargestIconSide) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  icon.width = static_cast<int>(image.width);
  icon.height = static_cast<int>(image.height);
  icon.rgba.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr) != 0;
}

}  // namespace

void ShowWindowIcon(SDL_Window* window) {
  const char* path = ProgramSetting("KWADRYNA_ICON");
  if (path == nullptr || *path == '\0') return;
  IconPicture icon;
  SDL_Surface* surface = nullptr;
  if (ReadIcon(path, icon)) {
    surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                 icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  }
  if (surface == nullptr) {
    std::fprintf(stderr, "%s: KWADRYNA_ICON: %s is no PNG picture of at most %ux%u pixels\n", ProgramName(),
                 path, kLargestIconSide, kLargestIconSide);
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}
