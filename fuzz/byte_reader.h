// Takes the fuzzer's bytes apart into the values a target needs; past the
// end every value is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct ByteReader {
  const std::uint8_t* data;
  std::size_t size;

  std::uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  std::int16_t Int16() { return static_cast<std::int16_t>(Byte() | Byte() << 8); }
  std::string_view Rest() const { return {reinterpret_cast<const char*>(data), size}; }
};
