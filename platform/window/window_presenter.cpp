#include "platform/window/window_presenter.h"

#include <cstdint>
#include <cstring>

#include "platform/window/debug_timing.h"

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

void ShowAfresh(WindowPresenter& presenter) {
  presenter.stale = true;
  presenter.last_shown_refresh = kNoRefresh;
}

PacingAnswer PresentIfDue(WindowPresenter& presenter, WindowView& view, const Framebuffer& picture,
                          std::uint64_t now_us, std::uint64_t return_by_us, std::uint64_t last_key_us) {
  PacingInput pacing;
  pacing.nowUs = now_us;
  pacing.returnByUs = return_by_us;
  pacing.lastKeyUs = last_key_us;
  pacing.lastShownRefresh = presenter.last_shown_refresh;
  pacing.lastLookedRefresh = presenter.last_looked_refresh;
  pacing.canShow = view.window != nullptr;
  pacing.stale = presenter.stale;
  PacingAnswer answer = PaceFrame(pacing);
  if (answer.action == PacingAction::Look) {
    presenter.last_looked_refresh = answer.refresh;
    if (MarkedRowsEqual(*presenter.shown)) ForgetScreenChanges();
    pacing.picture = ScreenChanged() ? PictureState::Changed : PictureState::Unchanged;
    answer = PaceFrame(pacing);
  }
  if (answer.action != PacingAction::Show) return answer;
  // A window that needs the picture again gets all of it.
  const bool whole = presenter.stale;
  const ScreenRows rows = whole ? ScreenRows{0, kScreenHeight - 1} : ChangedScreenRows();
  // Only the rows that changed need copying, and of them only the columns
  // that changed need scaling.
  for (int y = rows.first; y <= rows.last; ++y) {
    const auto from = static_cast<std::size_t>(y) * kScreenWidth;
    std::uint8_t* shown = presenter.shown->data() + from;
    presenter.changed_columns[static_cast<std::size_t>(y)] = ChangedColumns(shown, picture.data() + from);
    std::memcpy(shown, picture.data() + from, kScreenWidth);
  }
  ForgetScreenChanges();
  ShowPicture(view, *presenter.shown, SourceRows{rows.first, rows.last},
              whole ? nullptr : &presenter.changed_columns);
  presenter.stale = false;
  presenter.last_shown_refresh = answer.refresh;
  if (presenter.debug_timing) StampTiming(presenter.first_frame_shown ? "frame" : "first-frame");
  presenter.first_frame_shown = true;
  return answer;
}
