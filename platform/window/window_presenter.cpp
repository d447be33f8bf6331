#include "platform/window/window_presenter.h"

#include <algorithm>
#include <cstdint>

#include "platform/window/debug_timing.h"

namespace {

constexpr SourceColumns kNoColumns{0, -1};

SourceColumns Union(SourceColumns a, SourceColumns b) {
  if (a.last < a.first) return b;
  if (b.last < b.first) return a;
  return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

}  // namespace

void ShowAfresh(WindowPresenter& presenter) {
  presenter.stale = true;
  presenter.lastShownRefresh = kNoRefresh;
}

void TakeFrame(WindowPresenter& presenter, const Frame& frame) {
  presenter.picture = frame.picture;
  if (frame.whole) presenter.stale = true;
  const ScreenRows added = frame.changed;
  if (presenter.stale || added.last < added.first) return;
  ScreenRows& rows = presenter.changed;
  const bool none_yet = rows.last < rows.first;
  const ScreenRows widened =
      none_yet ? added : ScreenRows{std::min(rows.first, added.first), std::max(rows.last, added.last)};
  // Rows the range takes in anew hold no changes but those added now.
  for (int y = widened.first; y <= widened.last; ++y)
    if (none_yet || y < rows.first || y > rows.last)
      presenter.columns[static_cast<std::size_t>(y)] = kNoColumns;
  for (int y = added.first; y <= added.last; ++y) {
    SourceColumns& columns = presenter.columns[static_cast<std::size_t>(y)];
    columns = Union(columns, (*frame.columns)[static_cast<std::size_t>(y)]);
  }
  rows = widened;
}

bool PictureToShow(const WindowPresenter& presenter) {
  return presenter.picture != nullptr &&
         (presenter.stale || presenter.changed.first <= presenter.changed.last);
}

PacingAnswer PresentIfDue(WindowPresenter& presenter, WindowView& view, std::uint64_t now_us,
                          std::uint64_t return_by_us) {
  PacingInput pacing;
  pacing.nowUs = now_us;
  pacing.returnByUs = return_by_us;
  pacing.lastShownRefresh = presenter.lastShownRefresh;
  pacing.canShow = view.window != nullptr && presenter.picture != nullptr;
  pacing.stale = presenter.stale;
  pacing.changed = presenter.changed.first <= presenter.changed.last;
  const PacingAnswer answer = PaceFrame(pacing);
  if (answer.action != PacingAction::Show) return answer;
  // A window that needs the picture again gets all of it.
  if (presenter.stale) {
    ShowPicture(view, *presenter.picture, SourceRows{});
  } else {
    ShowPicture(view, *presenter.picture, SourceRows{presenter.changed.first, presenter.changed.last},
                &presenter.columns);
  }
  presenter.stale = false;
  presenter.changed = {};
  presenter.lastShownRefresh = answer.refresh;
  if (presenter.debugTiming) StampTiming(presenter.firstFrameShown ? "frame" : "first-frame");
  presenter.firstFrameShown = true;
  return answer;
}
