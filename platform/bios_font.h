// The VGA BIOS's 8×16 font of the PC character set, made at build time.
#pragma once

#include <cstdint>

// Row r of character c: bit 7 is the leftmost pixel.
extern const std::uint8_t kBiosFont8x16[256][16];
