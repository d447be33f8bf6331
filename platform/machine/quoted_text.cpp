#include "platform/machine/quoted_text.h"

#include <cstdio>

#include "platform/code_page.h"

namespace {

void AppendEscapedByte(unsigned char byte, std::string& out) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
  out += escaped;
}

// Characters a terminal would act on rather than show, and the marks that
// turn the text after them around (a file name "txt.exe" shown backwards).
bool IsControl(long code) {
  const bool bidi_mark = code == 0x061c || code == 0x200e || code == 0x200f ||
                         (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
  return code < 0x20 || (code >= 0x7f && code < 0xa0) || bidi_mark;
}

// At most `most` characters of the text, escaped; longer texts end in "…".
std::string EscapedUpTo(std::string_view text, std::size_t most) {
  std::string out;
  std::size_t characters = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (characters == most) {
      out += "…";
      break;
    }
    const std::size_t start = pos;
    const long code = code_page::DecodeUtf8(text, pos);
    ++characters;
    if (code < 0) {
      AppendEscapedByte(static_cast<unsigned char>(text[start]), out);
      pos = start + 1;
    } else if (IsControl(code)) {
      for (std::size_t i = start; i < pos; ++i) AppendEscapedByte(static_cast<unsigned char>(text[i]), out);
    } else if (code == '"' || code == '\\') {
      out += '\\';
      out += static_cast<char>(code);
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace

// Appended in steps: one expression of three parts makes GCC's Release
// build warn of an overlap that cannot happen.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += Shortened(text);
  quoted += '"';
  return quoted;
}

std::string Shortened(std::string_view text) {
  return EscapedUpTo(text, kQuotedCharacters);
}

std::string Escaped(std::string_view text) {
  return EscapedUpTo(text, std::string_view::npos);
}
