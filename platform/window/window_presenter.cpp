#include "platform/window/window_presenter.h"

#include <cstring>

#include "platform/window/debug_timing.h"

void ShowAfresh(WindowPresenter& presenter) {
  presenter.stale = true;
  presenter.all_rows_due = true;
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
  const ScreenRows rows =
      presenter.all_rows_due || presenter.stale ? ScreenRows{0, kScreenHeight - 1} : ChangedScreenRows();
  // Only the rows that changed need copying.
  if (rows.first <= rows.last) {
    const auto from = static_cast<std::size_t>(rows.first) * kScreenWidth;
    std::memcpy(presenter.shown->data() + from, picture.data() + from,
                static_cast<std::size_t>(rows.last - rows.first + 1) * kScreenWidth);
  }
  ForgetScreenChanges();
  ShowPicture(view, *presenter.shown, rows.first, rows.last);
  presenter.stale = false;
  presenter.all_rows_due = false;
  presenter.last_shown_refresh = answer.refresh;
  if (presenter.debug_timing) StampTiming(presenter.first_frame_shown ? "frame" : "first-frame");
  presenter.first_frame_shown = true;
  return answer;
}
