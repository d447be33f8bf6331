// The intro computes as its machine did: in 16-bit words.
#pragma once

#include <cstdint>

namespace intro {

// The low 16 bits of a product, sum or difference, as a signed word.
inline std::int16_t Word(int value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace intro
