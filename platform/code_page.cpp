#include "platform/code_page.h"

namespace code_page {

namespace {
// The PC font's pictures for the control positions 0 to 31, and 127.
constexpr char32_t kCp437Low[32] = {
    U'\u0020', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►',      U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};
}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) {
  if (byte < 32) return kCp437Low[byte];
  if (byte == 127) return U'⌂';
  if (byte < 128) return byte;
  return kCp437High[byte - 128u];
}

char32_t MazoviaToUnicode(std::uint8_t byte) {
  for (const PolishLetter& p : kPolishLetters)
    if (p.mazovia == byte) return p.unicode;
  return Cp437ToUnicode(byte);
}

std::size_t EncodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

std::string MazoviaToUtf8(std::string_view mazovia) {
  std::string out;
  out.reserve(mazovia.size());
  char utf8[4];
  for (char c : mazovia) {
    // Printable ASCII is itself in every code page here, and most of a text.
    if (c >= ' ' && c < '\x7F') {
      out += c;
    } else {
      out.append(utf8, EncodeUtf8(MazoviaToUnicode(static_cast<std::uint8_t>(c)), utf8));
    }
  }
  return out;
}

}  // namespace code_page
