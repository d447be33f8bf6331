// The two stroked fonts, read from their files at their first use.
#pragma once

#include <cstdint>

#include "platform/graph/stroked_font.h"

// Font 1 (Triplex, "trip.chr") or 2 (Small, "litt.chr"), sought under the
// driver path and then in the current folder. Null when the file is missing
// or damaged; `result` then says which (kGrFontNotFound, kGrInvalidFont).
const StrokedFont* LoadStrokedFont(std::int16_t font, std::int16_t& result);
void ForgetStrokedFonts();
