// The graphics library the two graphical programs draw with: the classic DOS
// interface over the 640×480×16 framebuffer. Drawing state (colour, font,
// justification, line style, character size) is global and lasts until changed.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::int16_t kVgaDriver = 9;
inline constexpr std::int16_t kVgaHiMode = 2;

enum : std::int16_t { kDefaultFont = 0, kTriplexFont = 1, kSmallFont = 2 };
enum : std::int16_t { kLeftText = 0, kCenterText = 1, kRightText = 2 };
enum : std::int16_t { kBottomText = 0, kTopText = 2 };

// Reads the driver file "egavga.bgi" under `path` (a "\" appended unless it
// ends in ":" or "\"), then from the current folder, and enters graphics mode.
// On failure graphics stay off; the result is left for GraphResult.
void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path);
void CloseGraph();
std::int16_t GraphResult();  // 0 after a successful InitGraph, negative otherwise

std::int16_t GetMaxX();
std::int16_t GetMaxY();
void SetColor(std::int16_t colour);
std::int16_t GetColor();
void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void PutPixel(std::int16_t x, std::int16_t y, std::int16_t colour);
void SetLineStyle(std::int16_t style, std::uint16_t pattern, std::int16_t thickness);
void SetTextStyle(std::int16_t font, std::int16_t direction, std::int16_t size);
void SetUserCharSize(std::int16_t mult_x, std::int16_t div_x, std::int16_t mult_y, std::int16_t div_y);
void SetTextJustify(std::int16_t horizontal, std::int16_t vertical);
// Text of up to 255 bytes in the PC character set; only the shapes' pixels are set.
void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text);

// For the platform: forget every state at the start of a run (graphics off,
// fonts not loaded).
void ResetGraphicsLibrary();
