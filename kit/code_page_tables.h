// The upper halves (bytes 128 to 255) of the single-byte code pages that
// Polish texts of today come in. U+FFFD marks a byte the code page leaves
// undefined.
#pragma once

#include <array>

namespace code_page {

inline constexpr char32_t kUndefined = U'\uFFFD';

extern const std::array<char32_t, 128> kCp1250High;
extern const std::array<char32_t, 128> kIso8859_2High;
extern const std::array<char32_t, 128> kCp852High;

}  // namespace code_page
