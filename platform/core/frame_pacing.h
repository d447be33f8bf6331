// When a backend shows the picture: when it changed (or the window needs it
// again), at most once per display refresh, at once while it answers a key,
// and never where showing it could make a delay late. A pure policy over plain
// values; the backend does what it answers (compares, shows, waits).
#pragma once

#include <cstdint>

#include "platform/backend.h"  // kNoDeadline

inline constexpr std::uint64_t kNoRefresh = ~std::uint64_t{0};

// For this long after a key the picture is looked at on every wait, so that
// the screen that answers the key is shown as soon as it is drawn.
inline constexpr std::uint64_t kKeyAnswerUs = 50'000;
// A wait that must end sooner than this shows nothing: showing takes time.
inline constexpr std::uint64_t kPresentBudgetUs = 4'000;

// What the backend knows of its picture, for the policy.
enum class PictureState {
  Unknown,    // not compared with the one shown in this call
  Unchanged,  // the same as the one shown
  Changed,
};

struct PacingInput {
  std::uint64_t nowUs = 0;                 // the run's clock
  std::uint64_t returnByUs = kNoDeadline;  // when the wait the caller is in must end
  std::uint64_t lastKeyUs = 0;             // when the last key reached the keyboard
  std::uint64_t lastShownRefresh = kNoRefresh;
  std::uint64_t lastLookedRefresh = kNoRefresh;  // the refresh the picture was last compared in
  bool canShow = false;                          // a window (or canvas) is there to show it in
  bool stale = true;                             // the window needs the picture again: exposed, resized
  PictureState picture = PictureState::Unknown;
};

enum class PacingAction {
  Wait,  // nothing to show now
  Look,  // compare the picture with the one shown, then ask again with the answer
  Show,  // show the picture now
};

struct PacingAnswer {
  PacingAction action = PacingAction::Wait;
  std::uint64_t untilUs = kNoDeadline;  // ask again by then at the latest (past: at once)
  std::uint64_t refresh = 0;            // the refresh the answer was given in
};

PacingAnswer PaceFrame(const PacingInput& input);
