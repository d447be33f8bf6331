// A number in decimal without leading zeros, as the screens and file names
// write it.
#pragma once

#include <cstdint>

#include "platform/short_string.h"

namespace issue {

constexpr ShortString<6> DecimalText(std::int16_t value) {
  char digits[6] = {};
  int count = 0;
  int rest = value < 0 ? -static_cast<int>(value) : value;
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  ShortString<6> text;
  if (value < 0) text.Append('-');
  while (count > 0) text.Append(digits[--count]);
  return text;
}

}  // namespace issue
