// The intro's BIOS font as a C++ source defining kBiosFont8x16.
#pragma once

#include <string>

#include "tools/fontgen/pixel_font.h"

bool WriteBiosFontSource(const CellFont& font, const std::string& path, std::string& error);
