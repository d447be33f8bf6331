// Turns an article's UTF-8 source into the form the disk holds: Mazovia bytes,
// CR LF after every line, and for the hidden section every byte of a line's
// text raised by the scramble constant. Sources are checked as they are
// converted, so a text the reader would show wrongly never reaches the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "issue/disk_files.h"

namespace article {

// Longest line the reader's and the pager's screens show whole.
inline constexpr std::size_t kMaxLineChars = issue::kTextLineChars;

// A fault of a source, where it is and what it is.
struct Refusal {
  std::size_t line = 0;    // 1-based line of the source
  std::size_t column = 0;  // 1-based character (code point) of the line
  std::string problem;     // what is wrong, without the place
  std::string reason;      // what is wrong and at which character of the line
};

struct Conversion {
  std::string diskBytes;  // meaningful only when nothing was refused
  std::vector<Refusal> refusals;
};

// Where the faults of a source go, each as soon as it is found.
using RefusalSink = std::function<void(const Refusal&)>;

// Converts a whole source and finds all its faults; the disk bytes are
// meaningful only when `refuse` was never called. Lines end at LF; a CR right
// before the LF is taken as part of the line end, so sources saved with DOS
// line ends work too. With `scramble_key`, each line's bytes are raised by it
// modulo 256.
std::string ConvertArticle(std::string_view source, std::optional<std::uint8_t> scramble_key,
                           const RefusalSink& refuse);

// The same with the faults collected, for a source known to be short.
Conversion ConvertArticle(std::string_view source, std::optional<std::uint8_t> scramble_key);

// The stored form of one byte of a hidden-section line, and its inverse.
constexpr std::uint8_t ScrambleByte(std::uint8_t byte, std::uint8_t key) {
  return static_cast<std::uint8_t>(byte + key);
}
constexpr std::uint8_t UnscrambleByte(std::uint8_t byte, std::uint8_t key) {
  return static_cast<std::uint8_t>(byte - key);
}

}  // namespace article
