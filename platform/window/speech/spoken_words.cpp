#include "platform/window/speech/spoken_words.h"

namespace {

constexpr std::string_view kSelectedMark = "> ";
constexpr std::string_view kSaidSelected = ", zaznaczone";

// Box drawing, block elements and geometric shapes (U+2500 to U+25FF) are in
// UTF-8 E2 94 80 to E2 97 BF: three bytes that say nothing.
bool OrnamentAt(std::string_view text, std::size_t i) {
  return i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xE2 &&
         static_cast<unsigned char>(text[i + 1]) >= 0x94 && static_cast<unsigned char>(text[i + 1]) <= 0x97;
}

bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         byte >= 0x80;  // a letter beyond ASCII, Polish ones among them
}

// The line without ornament, blanks at either end dropped; empty when it
// holds no letter or digit.
std::string Said(std::string_view line) {
  std::string said;
  bool has_word = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (OrnamentAt(line, i)) {
      said += ' ';
      i += 2;
      continue;
    }
    has_word = has_word || IsWordByte(line[i]);
    said += line[i];
  }
  if (!has_word) return {};
  const std::size_t first = said.find_first_not_of(' ');
  said.erase(said.find_last_not_of(' ') + 1);
  return said.substr(first);
}

}  // namespace

std::string SpokenWords(std::string_view words) {
  std::string spoken;
  while (!words.empty()) {
    const std::size_t end = words.find('\n');
    std::string_view line = words.substr(0, end);
    words.remove_prefix(end == std::string_view::npos ? words.size() : end + 1);
    const bool selected = line.starts_with(kSelectedMark);
    if (selected) line.remove_prefix(kSelectedMark.size());
    std::string said = Said(line);
    if (said.empty()) continue;
    if (selected) said += kSaidSelected;
    if (!spoken.empty()) spoken += '\n';
    spoken += said;
  }
  return spoken;
}
