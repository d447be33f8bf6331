#include "kit/text_lines.h"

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

}  // namespace

int LoadTextLines(std::string_view name, std::span<TextLine> lines, LineTransform transform) {
  return static_cast<int>(ReadTextLines(name, lines.size(), [&](std::size_t i, const ShortString<255>& line) {
    lines[i] = transform != nullptr ? transform(line) : TextLine(line);
  }));
}

int LoadTextLines(std::string_view name, std::span<TextLine> lines, codepage::FileCodePage page) {
  return static_cast<int>(ReadTextLines(name, lines.size(), [&](std::size_t i, const ShortString<255>& line) {
    const bool utf8 = page == codepage::FileCodePage::kUtf8;
    ShortString<255> mazovia;
    codepage::AppendAsMazovia(
        page, utf8 && i == 0 ? codepage::WithoutByteOrderMark(line.View()) : line.View(), mazovia);
    lines[i] = mazovia;
  }));
}

codepage::FileCodePage CodePageOfTextFile(std::string_view name, std::size_t line_count,
                                          std::optional<codepage::FileCodePage> forced) {
  if (forced) return *forced;
  codepage::Utf8Scan scan;
  ReadTextLines(name, line_count, [&](std::size_t, const ShortString<255>& line) {
    codepage::ScanUtf8(scan, line.View());
    codepage::EndUtf8Line(scan, line.Size() == line.kMax);
  });
  return codepage::CodePageOfFile(forced, scan);
}
