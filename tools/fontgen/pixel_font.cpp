#include "tools/fontgen/pixel_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

#include "platform/code_page.h"

namespace {

// Copies one rendered monochrome glyph into its cell. Pixels outside the cell
// are an error: a pixel font at its own size never has any.
bool PlaceGlyph(const FT_GlyphSlot slot, int ascent, CellFont& font, int code, std::string& error) {
  const FT_Bitmap& bitmap = slot->bitmap;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const std::uint8_t* line = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      if (!(line[column / 8] & (0x80 >> (column % 8)))) continue;
      const int x = slot->bitmap_left + static_cast<int>(column);
      const int y = ascent - slot->bitmap_top + static_cast<int>(row);
      if (x < 0 || x >= font.width || y < 0 || y >= font.height) {
        error = "character " + std::to_string(code) + " does not fit its cell";
        return false;
      }
      font.rows[static_cast<std::size_t>(code * font.height + y)] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  return true;
}

bool RenderAll(FT_Face face, int pixel_size, CellFont& font, std::string& error) {
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size))) {
    error = "cannot set the size";
    return false;
  }
  const int ascent = static_cast<int>((face->size->metrics.ascender + 32) >> 6);
  for (int code = 0; code < 256; ++code) {
    const char32_t unicode = code_page::Cp437ToUnicode(static_cast<std::uint8_t>(code));
    const FT_UInt index = FT_Get_Char_Index(face, unicode);
    if (index == 0 && unicode != U' ') {
      error = "the font lacks character " + std::to_string(code);
      return false;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
      error = "cannot render character " + std::to_string(code);
      return false;
    }
    if (!PlaceGlyph(face->glyph, ascent, font, code, error)) return false;
  }
  return true;
}

}  // namespace

bool RasteriseCp437(const std::string& ttf_path, int pixel_size, int width, int height, CellFont& font,
                    std::string& error) {
  font.width = width;
  font.height = height;
  font.rows.assign(static_cast<std::size_t>(256 * height), 0);
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) {
    error = "cannot start FreeType";
    return false;
  }
  FT_Face face = nullptr;
  bool ok = false;
  if (FT_New_Face(library, ttf_path.c_str(), 0, &face)) {
    error = "cannot open " + ttf_path;
  } else {
    ok = RenderAll(face, pixel_size, font, error);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  if (!ok) error = ttf_path + ": " + error;
  return ok;
}

void PrintCells(const CellFont& font, const std::vector<std::uint8_t>& characters) {
  for (int r = 0; r < font.height; ++r) {
    for (std::uint8_t c : characters) {
      const std::uint8_t bits = font.rows[static_cast<std::size_t>(c * font.height + r)];
      for (int x = 0; x < font.width; ++x) std::putchar(bits & (0x80 >> x) ? '#' : '.');
      std::putchar(' ');
    }
    std::printf(" %2d\n", r);
  }
}
