#include "kit/text_lines.h"

#include <cstddef>

#include "platform/dos.h"

int LoadTextLines(std::string_view name, std::span<TextLine> lines, LineTransform transform) {
  TextFile file;
  Reset(file, name);
  std::size_t held = 0;
  ShortString<255> line;
  while (!Eof(file) && held < lines.size()) {
    ReadLn(file, line);
    lines[held++] = transform != nullptr ? transform(line) : TextLine(line);
  }
  Close(file);
  return static_cast<int>(held);
}
