// The VGA driver file "egavga.bgi": its mode table, palette and 8×8 font.
#pragma once

#include <cstdint>

#include "platform/graph/graph_state.h"
#include "platform/graph/resource_reader.h"

// Checks the whole file and that `mode` is a 640×480×16 mode of its table,
// then takes its font. Returns kGrOk, kGrInvalidDriver (a damaged file) or
// kGrInvalidMode.
std::int16_t ReadDriverFile(const ResourceBytes& bytes, std::int16_t mode, BitmapFont& font);
