// The machine the intro talks to directly: BIOS video and keyboard, DOS string
// output and end, VGA display memory and the input status register.
#pragma once

#include <cstdint>

inline constexpr int kPlaneBytes = 38400;  // 80 bytes × 480 scan lines
inline constexpr std::uint16_t kInputStatusPort = 0x3DA;
inline constexpr std::uint8_t kRetraceBit = 0x08;

// int 10h, function 0: mode 0x12 clears the four planes (writes then go to all
// planes), mode 3 ends graphics.
void BiosSetVideoMode(std::uint8_t mode);
// int 10h, function 2: row and column from 0.
void BiosSetCursor(std::uint8_t row, std::uint8_t column);
// int 21h, function 9: prints up to "$" with the BIOS 8×16 font, light grey.
void DosPrintString(const char* text);
// int 16h, function 1: whether a key waits; the key stays in the buffer.
bool BiosKeyWaiting();
// A byte store into display memory at A000:offset (all four planes).
void VgaStore(std::uint16_t offset, std::uint8_t value);
std::uint8_t VgaPlaneByte(int plane, std::uint16_t offset);
// in al, dx: port 3DAh raises bit 3 once per 60 Hz refresh.
std::uint8_t InPort(std::uint16_t port);
// For the platform: planes cleared, cursor at 0, 0, retrace state forgotten.
void ResetVga();
// int 21h, function 4Ch.
[[noreturn]] void DosExit(std::uint8_t code);
