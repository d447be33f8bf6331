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

bool RowsEqual(const Framebuffer& a, const Framebuffer& b, ScreenRows rows) {
  if (rows.last < rows.first) return true;
  const auto from = static_cast<std::size_t>(rows.first) * kScreenWidth;
  const auto size = static_cast<std::size_t>(rows.last - rows.first + 1) * kScreenWidth;
  return std::memcmp(a.data() + from, b.data() + from, size) == 0;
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
  const auto from = static_cast<std::size_t>(rows.first) * kScreenWidth;
  const auto size = static_cast<std::size_t>(rows.last - rows.first + 1) * kScreenWidth;
  std::memcpy(g_looked.data() + from, Screen().data() + from, size);
  return true;
}
