// When a backend shows the picture: when it changed (or the window needs it
// again), at most once per display refresh, and never where showing it could
// make a delay late. A pure policy over plain values; the backend does what
// it answers (shows, waits).
#pragma once

#include <cstdint>

#include "platform/backend.h"  // kNoDeadline

inline constexpr std::uint64_t kNoRefresh = ~std::uint64_t{0};

// A wait that must end sooner than this shows nothing: showing takes time.
inline constexpr std::uint64_t kPresentBudgetUs = 4'000;

struct PacingInput {
  std::uint64_t nowUs = 0;                 // the run's clock
  std::uint64_t returnByUs = kNoDeadline;  // when the wait the caller is in must end
  std::uint64_t lastShownRefresh = kNoRefresh;
  bool canShow = false;  // a window (or canvas) is there to show it in
  bool stale = true;     // the window needs the picture again: exposed, resized
  bool changed = false;  // the picture differs from the one shown
};

enum class PacingAction {
  Wait,  // nothing to show now
  Show,  // show the picture now
};

struct PacingAnswer {
  PacingAction action = PacingAction::Wait;
  std::uint64_t untilUs = kNoDeadline;  // ask again by then at the latest (past: at once)
  std::uint64_t refresh = 0;            // the refresh the answer was given in
};

PacingAnswer PaceFrame(const PacingInput& input);
