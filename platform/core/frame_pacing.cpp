#include "platform/core/frame_pacing.h"

#include <algorithm>

#include "platform/core/refresh_clock.h"

PacingAnswer PaceFrame(const PacingInput& input) {
  if (!input.canShow) return {PacingAction::Wait, input.returnByUs, RefreshIndex(input.nowUs)};
  const std::uint64_t refresh = RefreshIndex(input.nowUs);
  const std::uint64_t next_look_us = std::min(RefreshStartUs(refresh + 1), input.returnByUs);
  const PacingAnswer wait{PacingAction::Wait, next_look_us, refresh};
  if (input.returnByUs <= input.nowUs + kPresentBudgetUs) return wait;
  if (refresh == input.lastShownRefresh) return wait;
  const bool answering_key = input.nowUs < input.lastKeyUs + kKeyAnswerUs;
  if (!input.stale && !answering_key && refresh == input.lastLookedRefresh) return wait;
  if (input.stale || input.picture == PictureState::Changed)
    return {PacingAction::Show, next_look_us, refresh};
  if (input.picture == PictureState::Unknown) return {PacingAction::Look, next_look_us, refresh};
  return wait;
}
