#include "kit/text_lines.h"

#include <algorithm>
#include <array>

#include "issue/disk_files.h"
#include "platform/dos.h"

namespace {

// Reads `name` while it has not ended and fewer than `line_count` lines are
// read, handing each line and its number to `take`.
template <typename TakeLine>
std::size_t ReadTextLines(std::string_view name, std::size_t line_count, TakeLine take) {
  TextFile file;
  Reset(file, name);
  std::size_t read = 0;
  ShortString<255> line;
  while (!Eof(file) && read < line_count) {
    ReadLn(file, line);
    take(read++, line);
  }
  Close(file);
  return read;
}

// A line held, turned from `page` into Mazovia and cut to the screen's width.
TextLine InMazovia(code_page::FileCodePage page, std::size_t index, const ShortString<255>& line) {
  const bool utf8 = page == code_page::FileCodePage::Utf8;
  ShortString<255> mazovia;
  code_page::AppendAsMazovia(
      page, utf8 && index == 0 ? code_page::WithoutByteOrderMark(line.View()) : line.View(), mazovia);
  return TextLine(mazovia);
}

void ScanLine(code_page::Utf8Scan& scan, const ShortString<255>& line) {
  code_page::ScanUtf8(scan, line.View());
  code_page::EndUtf8Line(scan, line.Size() == line.kMax);
}

// The lines of the longest table, as read, for a file read once.
std::array<ShortString<255>, issue::kPagerFileLines> g_read_lines;

}  // namespace

int LoadTextLines(std::string_view name, std::span<TextLine> lines, LineTransform transform) {
  return static_cast<int>(ReadTextLines(name, lines.size(), [&](std::size_t i, const ShortString<255>& line) {
    lines[i] = transform != nullptr ? transform(line) : TextLine(line);
  }));
}

int LoadTextLines(std::string_view name, std::span<TextLine> lines, code_page::FileCodePage page) {
  return static_cast<int>(ReadTextLines(name, lines.size(), [&](std::size_t i, const ShortString<255>& line) {
    lines[i] = InMazovia(page, i, line);
  }));
}

code_page::FileCodePage CodePageOfTextFile(std::string_view name, std::size_t line_count,
                                           std::optional<code_page::FileCodePage> forced) {
  if (forced) return *forced;
  code_page::Utf8Scan scan;
  ReadTextLines(name, line_count, [&](std::size_t, const ShortString<255>& line) { ScanLine(scan, line); });
  return code_page::CodePageOfFile(forced, scan);
}

int LoadTextLinesInItsCodePage(std::string_view name, std::span<TextLine> lines,
                               std::optional<code_page::FileCodePage> forced) {
  const std::size_t count = std::min(lines.size(), g_read_lines.size());
  const std::size_t held = ReadTextLines(
      name, count, [&](std::size_t i, const ShortString<255>& line) { g_read_lines[i] = line; });
  code_page::Utf8Scan scan;
  for (std::size_t i = 0; i < held && !forced; ++i) ScanLine(scan, g_read_lines[i]);
  const code_page::FileCodePage page = code_page::CodePageOfFile(forced, scan);
  for (std::size_t i = 0; i < held; ++i) lines[i] = InMazovia(page, i, g_read_lines[i]);
  return static_cast<int>(held);
}
