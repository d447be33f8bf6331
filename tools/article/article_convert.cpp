#include "tools/article/article_convert.h"

#include <cstdio>

#include "platform/codepage.h"

namespace article {

namespace {

// Bytes that would end a line or the file early when the reader meets them.
constexpr bool EndsLineOrFile(std::uint8_t byte) {
  return byte == 10 || byte == 13 || byte == 26;
}

std::string CodePointName(long c) {
  char name[24];
  std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(c));
  return name;
}

std::string DescribeCharacter(long c) {
  if (c == '\t') return "a tab";
  if (c == 0xFEFF) return "a byte-order mark (U+FEFF)";
  if (c < 0x20 || c == 0x7F) return "control character " + CodePointName(c);
  char utf8[4];
  const std::size_t length = codepage::EncodeUtf8(static_cast<char32_t>(c), utf8);
  std::string described = "'";
  described.append(utf8, length).append("' (").append(CodePointName(c)).append(")");
  return described;
}

// Converts one line of text (no line end); refusals go to `out`.
std::string ConvertLine(std::string_view text, std::size_t line_number, std::vector<Refusal>& out) {
  std::string bytes;
  std::size_t pos = 0;
  std::size_t column = 0;
  while (pos < text.size()) {
    ++column;
    const long c = codepage::DecodeUtf8(text, pos);
    if (c < 0) {
      out.push_back({line_number, "not valid UTF-8 at character " + std::to_string(column)});
      return bytes;
    }
    if (c < 0x20 || c == 0x7F) {
      out.push_back({line_number, DescribeCharacter(c) + " at character " + std::to_string(column)});
      continue;
    }
    const int mazovia = codepage::UnicodeToMazovia(static_cast<char32_t>(c));
    if (mazovia < 0) {
      out.push_back({line_number, DescribeCharacter(c) + " that Mazovia cannot hold, at character " +
                                      std::to_string(column)});
      continue;
    }
    bytes.push_back(static_cast<char>(mazovia));
  }
  if (column > kMaxLineChars)
    out.push_back({line_number, "line of " + std::to_string(column) + " characters, more than " +
                                    std::to_string(kMaxLineChars)});
  return bytes;
}

void ScrambleLine(std::string& bytes, std::uint8_t key, std::size_t line_number, std::vector<Refusal>& out) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto stored = ScrambleByte(static_cast<std::uint8_t>(bytes[i]), key);
    if (EndsLineOrFile(stored))
      out.push_back({line_number, "character " + std::to_string(i + 1) + " scrambles to byte " +
                                      std::to_string(stored) + ", which would end the line or the file"});
    bytes[i] = static_cast<char>(stored);
  }
}

}  // namespace

Conversion ConvertArticle(std::string_view source, std::optional<std::uint8_t> scramble_key) {
  Conversion result;
  std::size_t line_number = 0;
  while (!source.empty()) {
    ++line_number;
    const std::size_t end = source.find('\n');
    std::string_view text = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    std::string bytes = ConvertLine(text, line_number, result.refusals);
    if (scramble_key) ScrambleLine(bytes, *scramble_key, line_number, result.refusals);
    result.disk_bytes += bytes;
    result.disk_bytes += "\r\n";
  }
  return result;
}

}  // namespace article
