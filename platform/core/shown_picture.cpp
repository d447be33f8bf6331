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
  // Only the rows that changed need copying, and of them only the columns
  // that changed need drawing anew.
  for (int y = rows.first; y <= rows.last; ++y) {
    const auto from = static_cast<std::size_t>(y) * kScreenWidth;
    std::uint8_t* row = shown.pixels->data() + from;
    shown.changedColumns[static_cast<std::size_t>(y)] = ChangedColumns(row, picture.data() + from);
    std::memcpy(row, picture.data() + from, kScreenWidth);
  }
  ForgetScreenChanges();
  return rows;
}

SourceColumns ChangedColumns(const std::uint8_t* before, const std::uint8_t* after) {
  constexpr int kWord = 8;
  const auto differs = [&](int word) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, before + word * kWord, kWord);
    std::memcpy(&b, after + word * kWord, kWord);
    return a != b;
  };
  constexpr int kWords = kScreenWidth / kWord;
  int first = 0;
  while (first < kWords && !differs(first)) ++first;
  if (first == kWords) return {0, -1};
  int last = kWords - 1;
  while (!differs(last)) --last;
  return {first * kWord, last * kWord + kWord - 1};
}
