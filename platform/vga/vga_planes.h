// The display memory of mode 12h shared by the BIOS services and the stores:
// four planes, each byte of them shown as 8 pixels of the screen.
#pragma once

#include <cstdint>

// Puts one byte of each plane at offset and shows its 8 pixels.
void WritePlaneBytes(std::uint16_t offset, const std::uint8_t (&plane_bytes)[4]);
void ClearPlanes();
