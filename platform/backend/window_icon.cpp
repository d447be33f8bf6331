// The window's icon (WindowIcon, backend.h): KWADRYNA_ICON's PNG, read as an
// input file and through libpng, else one drawn here. Native builds only.
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/bios_font.h"
#include "platform/machine/input_file.h"
#include "platform/machine/quoted_text.h"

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

IconPicture DrawnIcon() {
  IconPicture icon{kIconSide, kIconSide, {}};
  icon.rgba.reserve(kIconSide * kIconSide * 4);
  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      const Rgb colour = kVgaPalette[IconPixel(x, y)];
      icon.rgba.insert(icon.rgba.end(), {colour.r, colour.g, colour.b, 0xFF});
    }
  }
  return icon;
}

bool ReadIconFrom(std::FILE* file, IconPicture& icon) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_stdio(&image, file) == 0) return false;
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

// The picture of a PNG file; false when it is none or too large. Only a
// regular file is read: a pipe or a terminal there would block the run.
bool ReadIcon(const std::string& path, IconPicture& icon) {
  long long size = 0;
  std::string reason;
  const int fd = OpenInputFile(path, kLargestIconBytes, size, reason);
  if (fd < 0) return false;
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    return false;
  }
  const bool read = ReadIconFrom(file, icon);
  std::fclose(file);
  return read;
}

}  // namespace

IconPicture WindowIcon(const std::string& path) {
  if (path.empty()) return DrawnIcon();
  IconPicture icon;
  if (ReadIcon(path, icon)) return icon;
  TellUser("KWADRYNA_ICON: " + Quoted(path) + " is no PNG picture of at most " +
           std::to_string(kLargestIconSide) + "x" + std::to_string(kLargestIconSide) + " pixels");
  return DrawnIcon();
}
