// The graphics library's state: what InitGraph set up and what the callers
// chose since. One instance, forgotten by ResetGraphicsLibrary.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// GraphResult's codes.
enum : std::int16_t {
  kGrOk = 0,
  kGrNotDetected = -2,
  kGrFileNotFound = -3,
  kGrInvalidDriver = -4,
  kGrFontNotFound = -8,
  kGrInvalidMode = -10,
  kGrError = -11,
  kGrInvalidFont = -13,
  kGrInvalidFontNum = -14,
};

inline constexpr int kBitmapGlyphBytes = 8;  // 8 rows of 8 pixels
using BitmapFont = std::array<std::uint8_t, 256 * kBitmapGlyphBytes>;

struct TextSettings {
  std::int16_t font = 0;
  std::int16_t size = 1;
  std::int16_t multX = 1, divX = 1, multY = 1, divY = 1;
  std::int16_t horizontal = 0;  // kLeftText, kCenterText, kRightText
  std::int16_t vertical = 2;    // kBottomText, 1 centre, kTopText
};

struct GraphState {
  bool initialised = false;
  std::int16_t result = kGrOk;
  std::uint8_t colour = 15;
  TextSettings text;
  // Where InitGraph looked first ("" or a folder ending in "/"); fonts are sought there too.
  std::string searchPrefix;
  BitmapFont bitmapFont{};  // from the driver file
};

GraphState& Graph();

// Drawing needs graphics: otherwise the program ends with code 1.
void RequireGraphics();
