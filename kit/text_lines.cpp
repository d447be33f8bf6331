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
TextLine InMazovia(codepage::FileCodePage page, std::size_t index, const ShortString<255>& line) {
  const bool utf8 = page == codepage::FileCodePage::kUtf8;
  ShortString<255> mazovia;
  codepage::AppendAsMazovia(
      page, utf8 && index == 0 ? codepage::WithoutByteOrderMark(line.View()) : line.View(), mazovia);
  return TextLine(mazovia);
}

void ScanLine(codepage::Utf8Scan& scan, const ShortString<255>& line) {
  codepage::ScanUtf8(scan, line.View());
  codepage::EndUtf8Line(scan, line.Size() == line.kMax);
}

// The lines of the longest table, as read, for a file read once.
std::array<ShortString<255>, issue::kPagerFileLines> g_read_lines;

}  // namespace

int LoadTextLines(std::string_view name, std::span<TextLine> lines, LineTransform transform) {
  return static_cast<int>(ReadTextLines(name, lines.size(), [&](std::size_t i, const ShortString<255>& line) {
    lines[i] = transform != nullptr ? transform(line) : TextLine(line);
  }));
}

int LoadTextLines(std::string_view name, std::span<TextLine> lines, codepage::FileCodePage page) {
  return static_cast<int>(ReadTextLines(name, lines.size(), [&](std::size_t i, const ShortString<255>& line) {
    lines[i] = InMazovia(page, i, line);
  }));
}

codepage::FileCodePage CodePageOfTextFile(std::string_view name, std::size_t line_count,
                                          std::optional<codepage::FileCodePage> forced) {
  if (forced) return *forced;
  codepage::Utf8Scan scan;
  ReadTextLines(name, line_count, [&](std::size_t, const ShortString<255>& line) { ScanLine(scan, line); });
  return codepage::CodePageOfFile(forced, scan);
}

int LoadTextLinesInItsCodePage(std::string_view name, std::span<TextLine> lines,
                               std::optional<codepage::FileCodePage> forced) {
  const std::size_t count = std::min(lines.size(), g_read_lines.size());
  const std::size_t held = ReadTextLines(
      name, count, [&](std::size_t i, const ShortString<255>& line) { g_read_lines[i] = line; });
  codepage::Utf8Scan scan;
  for (std::size_t i = 0; i < held && !forced; ++i) ScanLine(scan, g_read_lines[i]);
  const codepage::FileCodePage page = codepage::CodePageOfFile(forced, scan);
  for (std::size_t i = 0; i < held; ++i) lines[i] = InMazovia(page, i, g_read_lines[i]);
  return static_cast<int>(held);
}
