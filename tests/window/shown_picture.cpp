#include "tests/window/shown_picture.h"

long WrongPixels(const WindowPixels& shown, const Framebuffer& picture) {
  if (shown.width == 0 || shown.width % kScreenWidth != 0 || shown.height % kScreenHeight != 0) return -1;
  long wrong = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const Rgb& expected = kVgaPalette[picture[static_cast<std::size_t>(
          y * kScreenHeight / shown.height * kScreenWidth + x * kScreenWidth / shown.width)]];
      const ShownRgb& seen = shown.At(x, y);
      wrong += seen.r != expected.r || seen.g != expected.g || seen.b != expected.b;
    }
  return wrong;
}
