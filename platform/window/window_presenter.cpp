#include "platform/window/window_presenter.h"

#include <cstdint>

#include "platform/window/debug_timing.h"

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
    pacing.picture =
        ScreenChangedSinceShown(presenter.shown) ? PictureState::Changed : PictureState::Unchanged;
    answer = PaceFrame(pacing);
  }
  if (answer.action != PacingAction::Show) return answer;
  // A window that needs the picture again gets all of it.
  const bool whole = presenter.stale;
  const ScreenRows rows = TakeAsShown(presenter.shown, picture, whole);
  ShowPicture(view, *presenter.shown.pixels, SourceRows{rows.first, rows.last},
              whole ? nullptr : &presenter.shown.changedColumns);
  presenter.stale = false;
  presenter.last_shown_refresh = answer.refresh;
  if (presenter.debug_timing) StampTiming(presenter.first_frame_shown ? "frame" : "first-frame");
  presenter.first_frame_shown = true;
  return answer;
}
