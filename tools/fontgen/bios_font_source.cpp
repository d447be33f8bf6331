#include "tools/fontgen/bios_font_source.h"

#include <cstdio>
#include <fstream>

bool WriteBiosFontSource(const CellFont& font, const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "// Made by kw_fontgen from the VGA 8x16 pixel font; do not edit.\n"
         "#include \"platform/bios_font.h\"\n\n"
         "const std::uint8_t kBiosFont8x16[256][16] = {\n";
  for (int c = 0; c < 256; ++c) {
    out << "    {";
    for (int r = 0; r < font.height; ++r) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", font.rows[static_cast<std::size_t>(c * font.height + r)]);
      out << (r ? ", " : "") << hex;
    }
    out << "},\n";
  }
  out << "};\n";
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
