#include "platform/window/window_icon.h"

#include <SDL2/SDL.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/bios_font.h"
#include "platform/dos/command_line.h"
#include "platform/framebuffer.h"
#include "platform/machine/input_file.h"
#include "platform/machine/quoted_text.h"
#include "platform/settings.h"

namespace {

constexpr int kIconSide = 32;
constexpr int kGlyphScale = 2;  // the 8×16 glyph at twice its size fills 16×32
constexpr int kFrame = 2;
constexpr std::uint8_t kBlue = 1;
constexpr std::uint8_t kLightGrey = 7;
constexpr std::uint8_t kYellow = 14;

// Icons are small; a larger picture is refused rather than read whole.
constexpr png_uint_32 kLargestIconSide = 1024;
constexpr long long kLargestIconBytes = 16 << 20;

std::uint8_t IconPixel(int x, int y) {
  if (x < kFrame || y < kFrame || x >= kIconSide - kFrame || y >= kIconSide - kFrame) return kLightGrey;
  const int glyph_x = (x - kIconSide / 4) / kGlyphScale;
  const int glyph_y = y / kGlyphScale;
  if (x < kIconSide / 4 || glyph_x >= 8) return kBlue;
  const bool ink = (kBiosFont8x16[static_cast<unsigned char>('K')][glyph_y] & (0x80 >> glyph_x)) != 0;
  return ink ? kYellow : kBlue;
}

void SetDrawnIcon(SDL_Window* window) {
  std::array<std::uint32_t, kIconSide * kIconSide> pixels{};
  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      const Rgb colour = kVgaPalette[IconPixel(x, y)];
      pixels[static_cast<std::size_t>(y * kIconSide + x)] =
          0xFF000000u | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
    }
  }
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSide, kIconSide, 32,
                                                         kIconSide * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

bool ReadIconFrom(std::FILE* file, int& width, int& height, std::vector<std::uint8_t>& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_stdio(&image, file) == 0) return false;
  if (image.width > kLargestIconSide || image.height > kLargestIconSide) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  rgba.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

// The picture of a PNG file as RGBA rows; false when it is none or too large.
// Only a regular file is read: a pipe or a terminal there would block the run.
bool ReadIcon(const char* path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
  long long size = 0;
  std::string reason;
  const int fd = OpenInputFile(path, kLargestIconBytes, size, reason);
  if (fd < 0) return false;
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    return false;
  }
  const bool read = ReadIconFrom(file, width, height, rgba);
  std::fclose(file);
  return read;
}

bool SetIconFromFile(SDL_Window* window, const char* path) {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  if (!ReadIcon(path, width, height, rgba)) return false;
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return false;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace

void SetWindowIcon(SDL_Window* window) {
  const char* path = ProgramSetting("KWADRYNA_ICON");
  if (path != nullptr && *path != '\0') {
    if (SetIconFromFile(window, path)) return;
    std::fprintf(stderr, "%s: KWADRYNA_ICON: %s is no PNG picture of at most %ux%u pixels\n", ProgramName(),
                 Quoted(path).c_str(), kLargestIconSide, kLargestIconSide);
  }
  SetDrawnIcon(window);
}
