// The hidden section's files store every byte of a line's text raised by the
// issue's scramble constant, modulo 256; the line ends stay plain.
#pragma once

#include <cstdint>

#include "issue/issue_settings.h"

namespace issue {

constexpr std::uint8_t ScrambledByte(std::uint8_t byte) {
  return static_cast<std::uint8_t>(byte + kScrambleConstant);
}
constexpr std::uint8_t UnscrambledByte(std::uint8_t byte) {
  return static_cast<std::uint8_t>(byte - kScrambleConstant);
}

}  // namespace issue
