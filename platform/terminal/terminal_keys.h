// What the bytes typed in a terminal mean as DOS keys: escape sequences of the
// arrow, editing and function keys, Enter, Backspace, UTF-8 Polish letters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/keyboard.h"

struct TerminalKey {
  std::size_t used = 0;  // bytes taken; 0: the key is not complete yet
  bool valid = false;    // false: the bytes mean no key the programs know
  KeyStroke key;
};

// Decodes the key at the start of bytes[0..size). With `final` set no more
// bytes are coming for now, so an incomplete start is decided as it stands
// (a lone Esc is the Esc key).
TerminalKey DecodeTerminalKey(const std::uint8_t* bytes, std::size_t size, bool final);

// The most bytes one key takes.
inline constexpr std::size_t kLongestTerminalKey = 16;
