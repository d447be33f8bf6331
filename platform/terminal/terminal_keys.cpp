#include "platform/terminal/terminal_keys.h"

#include <string_view>

#include "platform/code_page.h"

namespace {

constexpr std::uint8_t kEsc = 27;

TerminalKey Key(std::size_t used, KeyStroke key) {
  return TerminalKey{used, true, key};
}

TerminalKey NoKey(std::size_t used) {
  return TerminalKey{used, false, {}};
}

// The key a letter ends: "A" to "D" arrows, "H" Home, "F" End, "P" to "S" F1 to F4.
TerminalKey LetterKey(std::size_t used, std::uint8_t letter) {
  switch (letter) {
    case 'A':
      return Key(used, DosKey("Up"));
    case 'B':
      return Key(used, DosKey("Down"));
    case 'C':
      return Key(used, DosKey("Right"));
    case 'D':
      return Key(used, DosKey("Left"));
    case 'H':
      return Key(used, DosKey("Home"));
    case 'F':
      return Key(used, DosKey("End"));
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return Key(used, FunctionKey(1 + letter - 'P'));
    default:
      return NoKey(used);
  }
}

// "ESC [ n ~": the editing keys and F1 to F10 by number.
TerminalKey TildeKey(std::size_t used, int number) {
  switch (number) {
    case 1:
    case 7:
      return Key(used, DosKey("Home"));
    case 2:
      return Key(used, DosKey("Ins"));
    case 3:
      return Key(used, DosKey("Del"));
    case 4:
    case 8:
      return Key(used, DosKey("End"));
    case 5:
      return Key(used, DosKey("PgUp"));
    case 6:
      return Key(used, DosKey("PgDn"));
    default:
      break;
  }
  if (number >= 11 && number <= 15) return Key(used, FunctionKey(1 + number - 11));
  if (number >= 17 && number <= 21) return Key(used, FunctionKey(6 + number - 17));
  return NoKey(used);
}

// After "ESC [": parameters, then a final byte from "@" to "~".
TerminalKey ControlSequence(const std::uint8_t* bytes, std::size_t size, bool final) {
  if (size > 2 && bytes[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A..E
    if (size == 3) return final ? NoKey(3) : NoKey(0);
    if (bytes[3] >= 'A' && bytes[3] <= 'E') return Key(4, FunctionKey(1 + bytes[3] - 'A'));
    return NoKey(4);
  }
  int number = 0;
  bool first_parameter = true;
  for (std::size_t i = 2; i < size && i < kLongestTerminalKey; ++i) {
    const std::uint8_t byte = bytes[i];
    if (byte >= '@' && byte <= '~') return byte == '~' ? TildeKey(i + 1, number) : LetterKey(i + 1, byte);
    if (byte == ';') first_parameter = false;
    if (byte >= '0' && byte <= '9' && first_parameter) number = number * 10 + (byte - '0');
    if (byte < ' ' || number > 99) return NoKey(i);
  }
  if (size >= kLongestTerminalKey) return NoKey(kLongestTerminalKey);
  return final ? NoKey(size) : NoKey(0);
}

TerminalKey EscapeSequence(const std::uint8_t* bytes, std::size_t size, bool final) {
  if (size == 1) return final ? Key(1, DosKey("Esc")) : NoKey(0);
  if (bytes[1] == '[') return ControlSequence(bytes, size, final);
  if (bytes[1] == 'O') {
    if (size == 2) return final ? NoKey(2) : NoKey(0);
    return LetterKey(3, bytes[2]);
  }
  return Key(1, DosKey("Esc"));  // Esc, then the next key on its own
}

// A character typed beyond ASCII: a Polish letter becomes its Mazovia byte.
TerminalKey Utf8Character(const std::uint8_t* bytes, std::size_t size, bool final) {
  const int length = bytes[0] >= 0xF0 ? 4 : bytes[0] >= 0xE0 ? 3 : bytes[0] >= 0xC0 ? 2 : 1;
  if (length == 1) return NoKey(1);
  if (size < static_cast<std::size_t>(length)) return final ? NoKey(size) : NoKey(0);
  std::size_t pos = 0;
  const long code = code_page::DecodeUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)), pos);
  const int mazovia = code < 0 ? -1 : code_page::UnicodeToMazovia(static_cast<char32_t>(code));
  if (mazovia < 0) return NoKey(pos);
  return Key(pos, CharacterKey(static_cast<char>(mazovia)));
}

}  // namespace

TerminalKey DecodeTerminalKey(const std::uint8_t* bytes, std::size_t size, bool final) {
  if (size == 0) return NoKey(0);
  const std::uint8_t first = bytes[0];
  switch (first) {
    case kEsc:
      return EscapeSequence(bytes, size, final);
    case '\r':
      if (size == 1 && !final) return NoKey(0);  // a line feed may belong to it
      return Key(size > 1 && bytes[1] == '\n' ? 2 : 1, DosKey("Enter"));
    case '\n':
      return Key(1, DosKey("Enter"));
    case 127:
      return Key(1, DosKey("Bksp"));
    case 0:
      return NoKey(1);
    default:
      break;
  }
  if (first >= 0x80) return Utf8Character(bytes, size, final);
  return Key(1, CharacterKey(static_cast<char>(first)));
}
