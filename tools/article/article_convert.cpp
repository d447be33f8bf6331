#include "tools/article/article_convert.h"

#include <cstdio>

#include "platform/code_page.h"

namespace article {

namespace {

// Bytes that would end a line or the file early when the reader meets them.
constexpr bool EndsLineOrFile(std::uint8_t byte) {
  return byte == 10 || byte == 13 || byte == 26;
}

constexpr bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string CodePointName(long c) {
  char name[24];
  std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(c));
  return name;
}

std::string Quoted(char32_t c) {
  char utf8[4];
  // Appended in steps: GCC's Release build warns of an overlap otherwise.
  std::string quoted = "'";
  quoted.append(utf8, code_page::EncodeUtf8(c, utf8));
  quoted += '\'';
  return quoted;
}

std::string DescribeCharacter(long c) {
  if (c == '\t') return "a tab";
  if (c == 0xFEFF) return "a byte-order mark (U+FEFF)";
  if (c < 0x20 || c == 0x7F) return "control character " + CodePointName(c);
  return Quoted(static_cast<char32_t>(c)) + " (" + CodePointName(c) + ")";
}

std::string AtCharacter(std::size_t column) {
  return "at character " + std::to_string(column);
}

// One line's conversion: its bytes so far and where its refusals go.
struct LineConversion {
  std::size_t lineNumber;
  std::optional<std::uint8_t> scrambleKey;
  const RefusalSink& out;
  std::string bytes;
};

void Refuse(LineConversion& line, std::size_t column, std::string problem, std::string reason) {
  line.out({line.lineNumber, column, std::move(problem), std::move(reason)});
}

// Adds one character's Mazovia byte, in its stored form for the hidden section.
void AddByte(LineConversion& line, std::size_t column, std::uint8_t mazovia) {
  if (!line.scrambleKey) {
    line.bytes.push_back(static_cast<char>(mazovia));
    return;
  }
  const auto stored = ScrambleByte(mazovia, *line.scrambleKey);
  if (EndsLineOrFile(stored)) {
    const std::string effect =
        " scrambles to byte " + std::to_string(stored) + ", which would end the line or the file";
    Refuse(line, column, Quoted(code_page::MazoviaToUnicode(mazovia)) + effect,
           "character " + std::to_string(column) + effect);
  }
  line.bytes.push_back(static_cast<char>(stored));
}

// Converts one line of text (no line end); every fault of the line is refused.
std::string ConvertLine(std::string_view text, LineConversion line) {
  std::size_t pos = 0;
  std::size_t column = 0;
  while (pos < text.size()) {
    ++column;
    const std::size_t start = pos;
    const long c = code_page::DecodeUtf8(text, pos);
    if (c < 0) {
      // One broken sequence counts as one character: its lead byte and the
      // continuation bytes that follow it.
      for (pos = start + 1; pos < text.size() && IsContinuationByte(text[pos]);) ++pos;
      Refuse(line, column, "not valid UTF-8", "not valid UTF-8 " + AtCharacter(column));
      continue;
    }
    if (c < 0x20 || c == 0x7F) {
      Refuse(line, column, DescribeCharacter(c), DescribeCharacter(c) + " " + AtCharacter(column));
      continue;
    }
    const int mazovia = code_page::UnicodeToMazovia(static_cast<char32_t>(c));
    if (mazovia < 0) {
      const std::string problem = DescribeCharacter(c) + " that Mazovia cannot hold";
      Refuse(line, column, problem, problem + ", " + AtCharacter(column));
      continue;
    }
    AddByte(line, column, static_cast<std::uint8_t>(mazovia));
  }
  if (column > kMaxLineChars) {
    const std::string problem =
        "line of " + std::to_string(column) + " characters, more than " + std::to_string(kMaxLineChars);
    Refuse(line, kMaxLineChars + 1, problem, problem);
  }
  return std::move(line.bytes);
}

}  // namespace

std::string ConvertArticle(std::string_view source, std::optional<std::uint8_t> scramble_key,
                           const RefusalSink& refuse) {
  std::string disk_bytes;
  std::size_t line_number = 0;
  while (!source.empty()) {
    ++line_number;
    const std::size_t end = source.find('\n');
    std::string_view text = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    disk_bytes += ConvertLine(text, {line_number, scramble_key, refuse, {}});
    disk_bytes += "\r\n";
  }
  return disk_bytes;
}

Conversion ConvertArticle(std::string_view source, std::optional<std::uint8_t> scramble_key) {
  Conversion result;
  result.diskBytes = ConvertArticle(
      source, scramble_key, [&result](const Refusal& refusal) { result.refusals.push_back(refusal); });
  return result;
}

}  // namespace article
