// The bytes of the disk's resource files.
#pragma once

#include <string>
#include <vector>

#include "tools/fontgen/hershey.h"
#include "tools/fontgen/pixel_font.h"
#include "tools/fontgen/resource_writer.h"

// "egavga.bgi": the 640×480×16 mode, the VGA palette and the 8×8 font.
Bytes MakeDriverFile(const CellFont& font);

// A stroked font of the printable characters 32..126 from a Hershey font.
bool MakeStrokedFontFile(const std::vector<HersheyGlyph>& glyphs, Bytes& file, std::string& error);
