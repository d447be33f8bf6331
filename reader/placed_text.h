// Fixed screen texts: a place, a colour and the text in Mazovia, made at
// compile time from readable Polish.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/code_page.h"
#include "platform/short_string.h"

struct PlacedText {
  std::int16_t x;
  std::int16_t y;
  std::int16_t colour;
  ShortString<64> text;
};

// For texts already in Mazovia, such as the names.
consteval PlacedText Placed(std::int16_t x, std::int16_t y, std::int16_t colour, std::string_view mazovia) {
  if (mazovia.size() > ShortString<64>::kMax)
    throw "a screen text of more than 64 characters";  // stops the build
  return {x, y, colour, mazovia};
}

template <std::size_t N>
consteval PlacedText Placed(std::int16_t x, std::int16_t y, std::int16_t colour, const char (&utf8)[N]) {
  return Placed(x, y, colour, code_page::ToMazovia(utf8).View());
}

// Each text with DrawPolishText, in order.
void DrawPlacedTexts(std::span<const PlacedText> texts);
