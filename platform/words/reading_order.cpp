#include "platform/words/reading_order.h"

#include <algorithm>

namespace {

int MiddleRow(const TextBox& box) {
  return (box.top + box.bottom) / 2;
}

bool ByTopThenLeft(const PlacedWords& a, const PlacedWords& b) {
  if (a.box.top != b.box.top) return a.box.top < b.box.top;
  return a.box.left < b.box.left;
}

bool ByLeft(const PlacedWords& a, const PlacedWords& b) {
  return a.box.left < b.box.left;
}

}  // namespace

void PutInReadingOrder(std::span<PlacedWords> texts) {
  std::stable_sort(texts.begin(), texts.end(), ByTopThenLeft);
  std::size_t first = 0;
  while (first < texts.size()) {
    const TextBox band = texts[first].box;
    std::size_t end = first + 1;
    while (end < texts.size()) {
      const int middle = MiddleRow(texts[end].box);
      if (middle < band.top || middle > band.bottom) break;
      ++end;
    }
    const auto line = texts.subspan(first, end - first);
    std::stable_sort(line.begin(), line.end(), ByLeft);
    first = end;
  }
}
