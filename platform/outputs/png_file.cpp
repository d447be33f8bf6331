#include "platform/outputs/png_file.h"

#include <png.h>

#include <cstdio>

#include "platform/code_page.h"
#include "platform/machine/output_file.h"

namespace {

struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

bool WritePngRows(std::FILE* file, const Framebuffer& picture) {
  PngWriter writer;
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (writer.png == nullptr) return false;
  writer.info = png_create_info_struct(writer.png);
  if (writer.info == nullptr) return false;
  if (setjmp(png_jmpbuf(writer.png))) return false;
  png_init_io(writer.png, file);
  png_set_IHDR(writer.png, writer.info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kVgaPalette.size()];
  for (std::size_t i = 0; i < kVgaPalette.size(); ++i) {
    palette[i] = png_color{kVgaPalette[i].r, kVgaPalette[i].g, kVgaPalette[i].b};
  }
  png_set_PLTE(writer.png, writer.info, palette, static_cast<int>(kVgaPalette.size()));
  png_write_info(writer.png, writer.info);
  for (int y = 0; y < kScreenHeight; ++y) {
    png_write_row(writer.png, &picture[static_cast<std::size_t>(y) * kScreenWidth]);
  }
  png_write_end(writer.png, writer.info);
  return true;
}

}  // namespace

bool WritePngInto(OutputFile& file, const Framebuffer& picture) {
  if (WritePngRows(file.stream, picture)) return true;
  NoteWriteFailure(file);
  return false;
}
