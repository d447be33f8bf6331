#include "platform/framebuffer.h"

#include <algorithm>
#include <cstring>

namespace {

ScreenRows g_since_shown;
ScreenRows g_since_looked;
Framebuffer g_looked{};  // the picture at the last ScreenMovedOn

void Widen(ScreenRows& rows, int first_row, int last_row) {
  rows.first = std::clamp(std::min(rows.first, first_row), 0, kScreenHeight);
  rows.last = std::clamp(std::max(rows.last, last_row), -1, kScreenHeight - 1);
}

// Where the rows lie in a framebuffer; rows.last >= rows.first.
struct RowBytes {
  std::size_t from;
  std::size_t size;
};

RowBytes BytesOf(ScreenRows rows) {
  return {static_cast<std::size_t>(rows.first) * kScreenWidth,
          static_cast<std::size_t>(rows.last - rows.first + 1) * kScreenWidth};
}

bool RowsEqual(const Framebuffer& a, const Framebuffer& b, ScreenRows rows) {
  if (rows.last < rows.first) return true;
  const RowBytes bytes = BytesOf(rows);
  return std::memcmp(a.data() + bytes.from, b.data() + bytes.from, bytes.size) == 0;
}

}  // namespace

Framebuffer& Screen() {
  static Framebuffer screen{};
  return screen;
}

void MarkScreenRowsChanged(int first_row, int last_row) {
  Widen(g_since_shown, first_row, last_row);
  Widen(g_since_looked, first_row, last_row);
}

ScreenRows ChangedScreenRows() {
  return g_since_shown;
}

bool ScreenChanged() {
  return g_since_shown.last >= g_since_shown.first;
}

void ForgetScreenChanges() {
  g_since_shown = ScreenRows{};
}

bool MarkedRowsEqual(const Framebuffer& picture) {
  return RowsEqual(Screen(), picture, g_since_shown);
}

bool ScreenMovedOn() {
  const ScreenRows rows = g_since_looked;
  g_since_looked = ScreenRows{};
  if (RowsEqual(Screen(), g_looked, rows)) return false;
  const RowBytes bytes = BytesOf(rows);
  std::memcpy(g_looked.data() + bytes.from, Screen().data() + bytes.from, bytes.size);
  return true;
}
