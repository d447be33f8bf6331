#include "tests/support/snapshot_files.h"

#include <png.h>

#include <cstdio>
#include <fstream>

namespace {

struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

bool ReadRows(std::FILE* file, PngPicture& picture) {
  PngReader reader;
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (reader.png == nullptr) return false;
  reader.info = png_create_info_struct(reader.png);
  if (reader.info == nullptr) return false;
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_init_io(reader.png, file);
  png_read_info(reader.png, reader.info);
  if (png_get_color_type(reader.png, reader.info) != PNG_COLOR_TYPE_PALETTE ||
      png_get_bit_depth(reader.png, reader.info) != 8) {
    return false;
  }
  picture.width = static_cast<int>(png_get_image_width(reader.png, reader.info));
  picture.height = static_cast<int>(png_get_image_height(reader.png, reader.info));
  png_colorp palette = nullptr;
  int entries = 0;
  png_get_PLTE(reader.png, reader.info, &palette, &entries);
  for (int i = 0; i < entries; ++i)
    picture.rgb.insert(picture.rgb.end(), {palette[i].red, palette[i].green, palette[i].blue});
  picture.indices.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    png_read_row(reader.png, &picture.indices[static_cast<std::size_t>(y) * picture.width], nullptr);
  }
  return true;
}

}  // namespace

PngPicture ReadPngPicture(const std::string& path) {
  PngPicture picture;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return picture;
  picture.ok = ReadRows(file, picture);
  std::fclose(file);
  return picture;
}

int DifferingPixels(const PngPicture& a, const PngPicture& b, Area area) {
  if (!a.ok || !b.ok) return -1;
  int differing = 0;
  for (int y = area.y0; y <= area.y1; ++y)
    for (int x = area.x0; x <= area.x1; ++x) differing += a.At(x, y) != b.At(x, y) ? 1 : 0;
  return differing;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
