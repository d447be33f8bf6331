#include "platform/window/window_presenter.h"

#include <cstring>

#include "platform/window/debug_timing.h"

namespace {

struct ChangedRows {
  int first = kScreenHeight;  // none: first past last
  int last = -1;
};

ChangedRows RowsThatDiffer(const Framebuffer& before, const Framebuffer& after) {
  const auto row_differs = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    return std::memcmp(before.data() + at, after.data() + at, kScreenWidth) != 0;
  };
  ChangedRows rows;
  for (int y = 0; y < kScreenHeight; ++y)
    if (row_differs(y)) {
      rows.first = y;
      break;
    }
  for (int y = kScreenHeight - 1; y >= rows.first; --y)
    if (row_differs(y)) {
      rows.last = y;
      break;
    }
  return rows;
}

}  // namespace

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
    const bool same = std::memcmp(presenter.shown->data(), picture.data(), picture.size()) == 0;
    pacing.picture = same ? PictureState::Unchanged : PictureState::Changed;
    answer = PaceFrame(pacing);
  }
  if (answer.action != PacingAction::Show) return answer;
  // A window that needs the picture again gets all of it.
  const ChangedRows rows = presenter.all_rows_due || presenter.stale
                               ? ChangedRows{0, kScreenHeight - 1}
                               : RowsThatDiffer(*presenter.shown, picture);
  *presenter.shown = picture;
  ShowPicture(view, *presenter.shown, rows.first, rows.last);
  presenter.stale = false;
  presenter.all_rows_due = false;
  presenter.last_shown_refresh = answer.refresh;
  if (presenter.debug_timing) StampTiming(presenter.first_frame_shown ? "frame" : "first-frame");
  presenter.first_frame_shown = true;
  return answer;
}
