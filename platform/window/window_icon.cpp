#include "platform/window/window_icon.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>

#include "platform/bios_font.h"
#include "platform/framebuffer.h"

namespace {

constexpr int kIconSide = 32;
constexpr int kGlyphScale = 2;  // the 8×16 glyph at twice its size fills 16×32
constexpr int kFrame = 2;
constexpr std::uint8_t kBlue = 1;
constexpr std::uint8_t kLightGrey = 7;
constexpr std::uint8_t kYellow = 14;

std::uint8_t IconPixel(int x, int y) {
  if (x < kFrame || y < kFrame || x >= kIconSide - kFrame || y >= kIconSide - kFrame) return kLightGrey;
  const int glyph_x = (x - kIconSide / 4) / kGlyphScale;
  const int glyph_y = y / kGlyphScale;
  if (x < kIconSide / 4 || glyph_x >= 8) return kBlue;
  const bool ink = (kBiosFont8x16[static_cast<unsigned char>('K')][glyph_y] & (0x80 >> glyph_x)) != 0;
  return ink ? kYellow : kBlue;
}

}  // namespace

void SetWindowIcon(SDL_Window* window) {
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
