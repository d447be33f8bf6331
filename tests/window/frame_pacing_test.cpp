#include "platform/window/frame_pacing.h"

#include <gtest/gtest.h>

#include "platform/refresh_clock.h"

namespace {

// 1 ms into refresh 10; the picture was last shown in refresh 9.
constexpr std::uint64_t kNowUs = RefreshStartUs(10) + 1'000;
constexpr std::uint64_t kNextRefreshUs = RefreshStartUs(11);

struct Case {
  const char* name = "";
  std::uint64_t nowUs = kNowUs;
  std::uint64_t returnByUs = kNoDeadline;
  std::uint64_t lastShownRefresh = 9;
  bool canShow = true;
  bool stale = false;
  bool changed = false;
  PacingAction action = PacingAction::Wait;
  std::uint64_t untilUs = kNextRefreshUs;
};

using enum PacingAction;

const Case kCases[] = {
    {.name = "unchanged picture"},
    {.name = "changed picture in a new refresh", .changed = true, .action = Show},
    {.name = "changed in the refresh it was shown in", .lastShownRefresh = 10, .changed = true},
    {.name = "changed in the next refresh",
     .nowUs = kNextRefreshUs,
     .lastShownRefresh = 10,
     .changed = true,
     .action = Show,
     .untilUs = RefreshStartUs(12)},
    {.name = "a delay too short to show in",
     .returnByUs = kNowUs + kPresentBudgetUs,
     .changed = true,
     .untilUs = kNowUs + kPresentBudgetUs},
    {.name = "a delay just long enough",
     .returnByUs = kNowUs + kPresentBudgetUs + 1,
     .changed = true,
     .action = Show,
     .untilUs = kNowUs + kPresentBudgetUs + 1},
    {.name = "a delay past the next refresh", .returnByUs = kNowUs + 100'000},
    {.name = "stale after expose or resize: shown unchanged", .stale = true, .action = Show},
    {.name = "stale, but shown in this refresh", .lastShownRefresh = 10, .stale = true},
    {.name = "a window just opened", .lastShownRefresh = kNoRefresh, .stale = true, .action = Show},
    {.name = "no window", .canShow = false, .changed = true, .untilUs = kNoDeadline},
    {.name = "no window in a delay",
     .returnByUs = kNowUs + 3'000,
     .canShow = false,
     .changed = true,
     .untilUs = kNowUs + 3'000},
};

TEST(FramePacing, ShowsAChangedPictureAtMostOncePerRefresh) {
  for (const Case& c : kCases) {
    PacingInput input;
    input.nowUs = c.nowUs;
    input.returnByUs = c.returnByUs;
    input.lastShownRefresh = c.lastShownRefresh;
    input.canShow = c.canShow;
    input.stale = c.stale;
    input.changed = c.changed;
    const PacingAnswer answer = PaceFrame(input);
    EXPECT_EQ(answer.action, c.action) << c.name;
    EXPECT_EQ(answer.untilUs, c.untilUs) << c.name;
    EXPECT_EQ(answer.refresh, RefreshIndex(c.nowUs)) << c.name;
  }
}

}  // namespace
