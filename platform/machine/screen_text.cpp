#include "platform/machine/screen_text.h"

#include "platform/code_page.h"

namespace {

// Cells that show as nothing at the end of a row.
bool IsBlankCell(std::uint8_t cell) {
  return cell == ' ' || cell == 0;
}

void AppendCells(const TextScreen& screen, int row, int end_column, std::string& out) {
  char utf8[4];
  for (int column = 0; column < end_column; ++column) {
    const std::size_t size =
        code_page::EncodeUtf8(code_page::MazoviaToUnicode(screen.cells[row][column]), utf8);
    out.append(utf8, size);
  }
}

}  // namespace

void AppendRowAsUtf8(const TextScreen& screen, int row, std::string& out, int columns) {
  AppendCells(screen, row, columns, out);
}

std::string TextScreenAsUtf8(const TextScreen& screen) {
  std::string out;
  for (int row = 0; row < kTextRows; ++row) {
    int end = kTextColumns;
    while (end > 0 && IsBlankCell(screen.cells[row][end - 1])) --end;
    AppendCells(screen, row, end, out);
    out += '\n';
  }
  return out;
}
