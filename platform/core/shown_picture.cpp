#include "platform/core/shown_picture.h"

#include <cstring>

bool ScreenChangedSinceShown(const ShownPicture& shown) {
  if (MarkedRowsEqual(*shown.pixels)) ForgetScreenChanges();
  return ScreenChanged();
}

ScreenRows TakeAsShown(ShownPicture& shown, const Framebuffer& picture, bool whole) {
  if (whole) {
    *shown.pixels = picture;
    shown.changedColumns.fill(SourceColumns{});
    ForgetScreenChanges();
    return {0, kScreenHeight - 1};
  }
  const ScreenRows rows = ChangedScreenRows();
  // Only what drawing marked needs comparing and copying, and of it only
  // the columns that changed need drawing anew.
  for (int y = rows.first; y <= rows.last; ++y) {
    const SourceColumns marked = MarkedScreenColumns(y);
    const auto from = static_cast<std::size_t>(y) * kScreenWidth;
    std::uint8_t* row = shown.pixels->data() + from;
    shown.changedColumns[static_cast<std::size_t>(y)] = ChangedColumns(row, picture.data() + from, marked);
    if (marked.first <= marked.last)
      std::memcpy(row + marked.first, picture.data() + from + marked.first,
                  static_cast<std::size_t>(marked.last - marked.first + 1));
  }
  ForgetScreenChanges();
  return rows;
}

SourceColumns ChangedColumns(const std::uint8_t* before, const std::uint8_t* after, SourceColumns within) {
  if (within.first > within.last) return {0, -1};
  constexpr int kWord = 8;
  const auto differs = [&](int word) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, before + word * kWord, kWord);
    std::memcpy(&b, after + word * kWord, kWord);
    return a != b;
  };
  const int end = within.last / kWord + 1;
  int first = within.first / kWord;
  while (first < end && !differs(first)) ++first;
  if (first == end) return {0, -1};
  int last = end - 1;
  while (!differs(last)) --last;
  return {first * kWord, last * kWord + kWord - 1};
}
