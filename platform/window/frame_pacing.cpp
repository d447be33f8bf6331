#include "platform/window/frame_pacing.h"

#include <algorithm>

#include "platform/refresh_clock.h"

PacingAnswer PaceFrame(const PacingInput& input) {
  if (!input.canShow) return {PacingAction::Wait, input.returnByUs, RefreshIndex(input.nowUs)};
  const std::uint64_t refresh = RefreshIndex(input.nowUs);
  const std::uint64_t next_look_us = std::min(RefreshStartUs(refresh + 1), input.returnByUs);
  const PacingAnswer wait{PacingAction::Wait, next_look_us, refresh};
  if (input.returnByUs <= input.nowUs + kPresentBudgetUs) return wait;
  if (refresh == input.lastShownRefresh) return wait;
  if (input.stale || input.changed) return {PacingAction::Show, next_look_us, refresh};
  return wait;
}
