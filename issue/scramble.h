// The hidden section's files store every byte of a line's text raised by the
// issue's scramble constant, modulo 256; the line ends stay plain.
#pragma once

#include <cstddef>
#include <cstdint>

#include "issue/issue_settings.h"
#include "platform/short_string.h"

namespace issue {

constexpr std::uint8_t ScrambledByte(std::uint8_t byte) {
  return static_cast<std::uint8_t>(byte + kScrambleConstant);
}
constexpr std::uint8_t UnscrambledByte(std::uint8_t byte) {
  return static_cast<std::uint8_t>(byte - kScrambleConstant);
}

// A hidden-section line as the reader reads it: every byte lowered, at most
// 64 of them kept.
constexpr ShortString<64> UnscrambleLine(const ShortString<255>& line) {
  ShortString<64> result;
  for (std::size_t i = 0; i < line.Size() && result.Size() < result.kMax; ++i)
    result.Append(static_cast<char>(UnscrambledByte(line.At(i))));
  return result;
}

}  // namespace issue
