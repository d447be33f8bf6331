#include "platform/window/window_presenter.h"

#include <cstdint>

#include "platform/window/debug_timing.h"

void ShowAfresh(WindowPresenter& presenter) {
  presenter.changes.whole = true;
  presenter.lastShownRefresh = kNoRefresh;
}

void TakeFrame(WindowPresenter& presenter, const Frame& frame) {
  presenter.picture = frame.picture;
  AddChanges(presenter.changes, frame);
}

bool PictureToShow(const WindowPresenter& presenter) {
  return presenter.picture != nullptr && AnyChanges(presenter.changes);
}

PacingAnswer PresentIfDue(WindowPresenter& presenter, WindowView& view, std::uint64_t now_us,
                          std::uint64_t return_by_us) {
  const PictureChanges& changes = presenter.changes;
  PacingInput pacing;
  pacing.nowUs = now_us;
  pacing.returnByUs = return_by_us;
  pacing.lastShownRefresh = presenter.lastShownRefresh;
  pacing.canShow = view.window != nullptr && presenter.picture != nullptr;
  pacing.stale = changes.whole;
  pacing.changed = AnyChanges(changes);
  const PacingAnswer answer = PaceFrame(pacing);
  if (answer.action != PacingAction::Show) return answer;
  // A window that needs the picture again gets all of it.
  const long long sent =
      changes.whole ? ShowPicture(view, *presenter.picture, SourceRows{})
                    : ShowPicture(view, *presenter.picture, SourceRows{changes.rows.first, changes.rows.last},
                                  &changes.columns);
  ForgetChanges(presenter.changes);
  presenter.lastShownRefresh = answer.refresh;
  if (presenter.debugTiming) StampFrame(presenter.firstFrameShown ? "frame" : "first-frame", sent);
  presenter.firstFrameShown = true;
  return answer;
}
