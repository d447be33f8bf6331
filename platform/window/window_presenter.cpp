#include "platform/window/window_presenter.h"

#include <cstdint>

#include "platform/window/debug_timing.h"

void ShowAfresh(WindowPresenter& presenter) {
  presenter.stale = true;
  presenter.lastShownRefresh = kNoRefresh;
}

PacingAnswer PresentIfDue(WindowPresenter& presenter, WindowView& view, const Framebuffer& picture,
                          std::uint64_t now_us, std::uint64_t return_by_us, std::uint64_t last_key_us) {
  PacingInput pacing;
  pacing.nowUs = now_us;
  pacing.returnByUs = return_by_us;
  pacing.lastKeyUs = last_key_us;
  pacing.lastShownRefresh = presenter.lastShownRefresh;
  pacing.lastLookedRefresh = presenter.lastLookedRefresh;
  pacing.canShow = view.window != nullptr;
  pacing.stale = presenter.stale;
  PacingAnswer answer = PaceFrame(pacing);
  if (answer.action == PacingAction::Look) {
    presenter.lastLookedRefresh = answer.refresh;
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
  presenter.lastShownRefresh = answer.refresh;
  if (presenter.debugTiming) StampTiming(presenter.firstFrameShown ? "frame" : "first-frame");
  presenter.firstFrameShown = true;
  return answer;
}
