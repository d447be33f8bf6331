#include <algorithm>

#include "platform/backend.h"

namespace {

constexpr SourceColumns kNoColumns{0, -1};

SourceColumns Union(SourceColumns a, SourceColumns b) {
  if (a.last < a.first) return b;
  if (b.last < b.first) return a;
  return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

// Rows `added` changed, in `columns`, or every row when `whole`.
void Add(PictureChanges& changes, bool whole, ScreenRows added, const RowColumns* columns_added) {
  if (whole) changes.whole = true;
  if (changes.whole || added.last < added.first) return;
  ScreenRows& rows = changes.rows;
  const bool none_yet = rows.last < rows.first;
  const ScreenRows widened =
      none_yet ? added : ScreenRows{std::min(rows.first, added.first), std::max(rows.last, added.last)};
  // Rows the range takes in anew hold no changes but those added now.
  for (int y = widened.first; y <= widened.last; ++y)
    if (none_yet || y < rows.first || y > rows.last)
      changes.columns[static_cast<std::size_t>(y)] = kNoColumns;
  for (int y = added.first; y <= added.last; ++y) {
    SourceColumns& columns = changes.columns[static_cast<std::size_t>(y)];
    columns = Union(columns, (*columns_added)[static_cast<std::size_t>(y)]);
  }
  rows = widened;
}

}  // namespace

void AddChanges(PictureChanges& changes, const Frame& frame) {
  Add(changes, frame.whole, frame.changed, frame.columns);
}

void AddChanges(PictureChanges& changes, const PictureChanges& more) {
  Add(changes, more.whole, more.rows, &more.columns);
}

bool AnyChanges(const PictureChanges& changes) {
  return changes.whole || changes.rows.first <= changes.rows.last;
}

void ForgetChanges(PictureChanges& changes) {
  changes.whole = false;
  changes.rows = {};
}
