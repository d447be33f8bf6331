#include "platform/framebuffer.h"

#include <algorithm>
#include <cstring>

namespace {

// Rows marked, and of each of them the columns; a row outside `rows` holds
// no marks whatever its columns say.
struct Marks {
  ScreenRows rows;
  RowColumns columns{};
};

Marks g_since_shown;
Marks g_since_looked;
Framebuffer g_looked{};  // the picture at the last ScreenMovedOn

constexpr SourceColumns kNoColumns{0, -1};

void Mark(Marks& marks, int row, int first_column, int last_column) {
  ScreenRows& rows = marks.rows;
  if (rows.last < rows.first) {
    rows = {row, row};
    marks.columns[static_cast<std::size_t>(row)] = {first_column, last_column};
    return;
  }
  // Rows taken in anew hold no marks but this one.
  for (int y = row; y < rows.first; ++y) marks.columns[static_cast<std::size_t>(y)] = kNoColumns;
  for (int y = rows.last + 1; y <= row; ++y) marks.columns[static_cast<std::size_t>(y)] = kNoColumns;
  rows = {std::min(rows.first, row), std::max(rows.last, row)};
  SourceColumns& columns = marks.columns[static_cast<std::size_t>(row)];
  columns = columns.first > columns.last
                ? SourceColumns{first_column, last_column}
                : SourceColumns{std::min(columns.first, first_column), std::max(columns.last, last_column)};
}

SourceColumns MarkedIn(const Marks& marks, int row) {
  if (row < marks.rows.first || row > marks.rows.last) return kNoColumns;
  return marks.columns[static_cast<std::size_t>(row)];
}

const std::uint8_t* At(const Framebuffer& picture, int row, int column) {
  return picture.data() + static_cast<std::size_t>(row) * kScreenWidth + static_cast<std::size_t>(column);
}

bool MarksEqual(const Framebuffer& a, const Framebuffer& b, const Marks& marks) {
  for (int y = marks.rows.first; y <= marks.rows.last; ++y) {
    const SourceColumns columns = marks.columns[static_cast<std::size_t>(y)];
    if (columns.first > columns.last) continue;
    if (std::memcmp(At(a, y, columns.first), At(b, y, columns.first),
                    static_cast<std::size_t>(columns.last - columns.first + 1)) != 0)
      return false;
  }
  return true;
}

}  // namespace

Framebuffer& Screen() {
  static Framebuffer screen{};
  return screen;
}

void MarkScreenChanged(int row, int first_column, int last_column) {
  if (row < 0 || row >= kScreenHeight) return;
  first_column = std::max(first_column, 0);
  last_column = std::min(last_column, kScreenWidth - 1);
  if (first_column > last_column) return;
  Mark(g_since_shown, row, first_column, last_column);
  Mark(g_since_looked, row, first_column, last_column);
}

void MarkScreenRowsChanged(int first_row, int last_row) {
  for (int y = std::max(first_row, 0); y <= std::min(last_row, kScreenHeight - 1); ++y)
    MarkScreenChanged(y, 0, kScreenWidth - 1);
}

ScreenRows ChangedScreenRows() {
  return g_since_shown.rows;
}

SourceColumns MarkedScreenColumns(int row) {
  return MarkedIn(g_since_shown, row);
}

bool ScreenChanged() {
  return g_since_shown.rows.last >= g_since_shown.rows.first;
}

void ForgetScreenChanges() {
  g_since_shown.rows = ScreenRows{};
}

bool MarkedRowsEqual(const Framebuffer& picture) {
  return MarksEqual(Screen(), picture, g_since_shown);
}

bool ScreenMovedOn() {
  const bool moved = !MarksEqual(Screen(), g_looked, g_since_looked);
  if (moved) {
    for (int y = g_since_looked.rows.first; y <= g_since_looked.rows.last; ++y) {
      const SourceColumns columns = g_since_looked.columns[static_cast<std::size_t>(y)];
      if (columns.first > columns.last) continue;
      std::memcpy(g_looked.data() + static_cast<std::size_t>(y) * kScreenWidth + columns.first,
                  At(Screen(), y, columns.first), static_cast<std::size_t>(columns.last - columns.first + 1));
    }
  }
  g_since_looked.rows = ScreenRows{};
  return moved;
}
