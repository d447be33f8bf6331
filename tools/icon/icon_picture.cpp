/*
 * Reads and writes PNG files through libpng's simplified interface and makes icons by choosing
 * pixels, not blending them. Widened and IconFrom compare pixels by Brightness and copy the winner
 * whole, so no new colours arise. IconFrom reads the screen through SquarePixel, which spares its
 * loops any case for margins. The cut must have a positive size and lie within the screen, which
 * kw_icon checks before calling.
 */
#include "tools/icon/icon_picture.h"

#include <png.h>

#include <algorithm>

namespace {

// One pixel of the square: outside the cut, the nearest pixel of its edge.
const std::uint8_t* SquarePixel(const Picture& screen, const IconCut& cut, int side, int sx, int sy) {
  // Clamped before cut.y and cut.x are added, so margins repeat the cut's edge, not what lies
  // beside it on the screen. A 100×60 cut has margins of 20 above and below: sy 5 gives row 0 of
  // the cut, sy 90 gives row 59.
  const int x = std::clamp(sx - (side - cut.width) / 2, 0, cut.width - 1) + cut.x;
  const int y = std::clamp(sy - (side - cut.height) / 2, 0, cut.height - 1) + cut.y;
  return &screen.rgba[(static_cast<std::size_t>(y) * screen.width + x) * 4];
}

int Brightness(const std::uint8_t* p) {
  // Green weighs most and blue least; alpha takes no part. The sum is only compared, so it is not
  // scaled back.
  return 3 * p[0] + 6 * p[1] + p[2];
}

// How much of square pixel `i` the span [from, to) covers.
double Overlap(int i, double from, double to) {
  return std::max(0.0, std::min(to, i + 1.0) - std::max(from, static_cast<double>(i)));
}

}  // namespace

bool ReadPicture(const char* path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it.
  image.format = PNG_FORMAT_RGBA;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

bool WritePicture(const char* path, const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path, 0, picture.rgba.data(), 0, nullptr) != 0;
}

Picture Widened(const Picture& picture, int across, int down) {
  // Results go into a copy; written in place, a brightened pixel would spread on to later ones,
  // beyond the given reach.
  Picture wide = picture;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* brightest = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
      for (int ny = std::max(0, y - down); ny <= std::min(picture.height - 1, y + down); ++ny) {
        for (int nx = std::max(0, x - across); nx <= std::min(picture.width - 1, x + across); ++nx) {
          const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(ny) * picture.width + nx) * 4];
          if (Brightness(p) > Brightness(brightest)) brightest = p;
        }
      }
      std::copy_n(brightest, 4, &wide.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4]);
    }
  }
  return wide;
}

Picture IconFrom(const Picture& screen, const IconCut& cut, int size) {
  const int side = std::max(cut.width, cut.height);
  // At 1 or less the search below is skipped: a side of 16 at size 64 gives 0.25, so each screen
  // pixel becomes a 4×4 block.
  const double step = static_cast<double>(side) / size;
  Picture icon;
  icon.width = icon.height = size;
  icon.rgba.resize(static_cast<std::size_t>(size) * size * 4);
  for (int iy = 0; iy < size; ++iy) {
    for (int ix = 0; ix < size; ++ix) {
      const double x0 = ix * step, y0 = iy * step;
      // Enlarging: the screen pixel under the icon pixel's centre.
      const std::uint8_t* shown =
          SquarePixel(screen, cut, side, static_cast<int>(x0 + step / 2), static_cast<int>(y0 + step / 2));
      // Reducing: the brightest screen pixel under it, of the rows and columns
      // of which at least a quarter lies under it.
      for (int sy = static_cast<int>(y0); step > 1.0 && sy < y0 + step && sy < side; ++sy) {
        // With a step of 1.5625, icon row 1 spans 1.5625 to 3.125: screen rows 1 (0.4375) and 2
        // count, row 3 (0.125) does not.
        if (Overlap(sy, y0, y0 + step) < 0.25) continue;
        for (int sx = static_cast<int>(x0); sx < x0 + step && sx < side; ++sx) {
          const std::uint8_t* p = SquarePixel(screen, cut, side, sx, sy);
          if (Overlap(sx, x0, x0 + step) >= 0.25 && Brightness(p) > Brightness(shown)) shown = p;
        }
      }
      std::copy_n(shown, 4, &icon.rgba[(static_cast<std::size_t>(iy) * size + ix) * 4]);
    }
  }
  return icon;
}
