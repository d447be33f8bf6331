// kw_fontgen: makes the fonts of the machine and the disk from the fonts
// Debian ships.
//   kw_fontgen bios-font VGA8.ttf OUT.cpp   the intro's 8×16 BIOS font as C++
//   kw_fontgen driver CGA.ttf OUT.bgi       the VGA driver file with the 8×8 font
//   kw_fontgen stroked FONT.jhf OUT.chr     a stroked font from a Hershey font
//   kw_fontgen preview FONT.ttf PX H TEXT   prints TEXT's cells of PX-pixel glyphs, H rows
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fontgen/bios_font_source.h"
#include "tools/fontgen/pixel_font.h"
#include "tools/fontgen/resource_files.h"

namespace {

int Fail(const std::string& error) {
  std::fprintf(stderr, "kw_fontgen: %s\n", error.c_str());
  return 1;
}

int Usage() {
  std::fputs(
      "usage: kw_fontgen bios-font VGA8.ttf OUT.cpp\n"
      "       kw_fontgen driver CGA.ttf OUT.bgi\n"
      "       kw_fontgen stroked FONT.jhf OUT.chr\n"
      "       kw_fontgen preview FONT.ttf PIXELS ROWS TEXT\n",
      stderr);
  return 2;
}

int BiosFont(const std::string& ttf, const std::string& out) {
  CellFont font;
  std::string error;
  if (!RasteriseCp437(ttf, 16, 8, 16, font, error) || !WriteBiosFontSource(font, out, error))
    return Fail(error);
  return 0;
}

int Driver(const std::string& ttf, const std::string& out) {
  CellFont font;
  std::string error;
  if (!RasteriseCp437(ttf, 8, 8, 8, font, error) || !WriteBytes(MakeDriverFile(font), out, error))
    return Fail(error);
  return 0;
}

int Stroked(const std::string& jhf, const std::string& out) {
  std::vector<HersheyGlyph> glyphs;
  Bytes file;
  std::string error;
  if (!ReadHersheyFont(jhf, glyphs, error) || !MakeStrokedFontFile(glyphs, file, error) ||
      !WriteBytes(file, out, error))
    return Fail(error);
  return 0;
}

int Preview(const std::string& ttf, int pixels, int rows, std::string_view text) {
  CellFont font;
  std::string error;
  if (!RasteriseCp437(ttf, pixels, 8, rows, font, error)) return Fail(error);
  PrintCells(font, std::vector<std::uint8_t>(text.begin(), text.end()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "bios-font") return BiosFont(args[1], args[2]);
  if (args.size() == 3 && args[0] == "driver") return Driver(args[1], args[2]);
  if (args.size() == 3 && args[0] == "stroked") return Stroked(args[1], args[2]);
  if (args.size() == 5 && args[0] == "preview") {
    const int pixels = std::atoi(args[2].c_str()), rows = std::atoi(args[3].c_str());
    if (pixels >= 1 && pixels <= 64 && rows >= 1 && rows <= 64)
      return Preview(args[1], pixels, rows, args[4]);
  }
  return Usage();
}
