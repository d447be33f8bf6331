#include "platform/core/frame_pacing.h"

#include <gtest/gtest.h>

#include "platform/core/refresh_clock.h"

namespace {

// 1 ms into refresh 10, long after the last key; the picture was last shown
// and last looked at in refresh 9.
constexpr std::uint64_t kNowUs = RefreshStartUs(10) + 1'000;
constexpr std::uint64_t kNextRefreshUs = RefreshStartUs(11);

struct Case {
  const char* name = "";
  std::uint64_t nowUs = kNowUs;
  std::uint64_t returnByUs = kNoDeadline;
  std::uint64_t lastKeyUs = 0;
  std::uint64_t lastShownRefresh = 9;
  std::uint64_t lastLookedRefresh = 9;
  bool canShow = true;
  bool stale = false;
  PictureState picture = PictureState::Unknown;
  PacingAction action = PacingAction::Wait;
  std::uint64_t untilUs = kNextRefreshUs;
};

using enum PacingAction;
using enum PictureState;

const Case kCases[] = {
    {.name = "first wait in a refresh: compare", .action = Look},
    {.name = "unchanged picture", .picture = Unchanged},
    {.name = "changed picture in a new refresh", .picture = Changed, .action = Show},
    {.name = "already compared in this refresh", .lastLookedRefresh = 10},
    {.name = "changed in the refresh it was shown in", .lastShownRefresh = 10, .picture = Changed},
    {.name = "changed in the next refresh",
     .nowUs = kNextRefreshUs,
     .lastShownRefresh = 10,
     .lastLookedRefresh = 10,
     .picture = Changed,
     .action = Show,
     .untilUs = RefreshStartUs(12)},
    {.name = "answering a key: compared again",
     .lastKeyUs = kNowUs - 10'000,
     .lastLookedRefresh = 10,
     .action = Look},
    {.name = "answering a key: changed and shown",
     .lastKeyUs = kNowUs - 10'000,
     .lastLookedRefresh = 10,
     .picture = Changed,
     .action = Show},
    {.name = "answering a key: still once per refresh",
     .lastKeyUs = kNowUs - 10'000,
     .lastShownRefresh = 10,
     .lastLookedRefresh = 10,
     .picture = Changed},
    {.name = "a key answered long ago", .lastKeyUs = kNowUs - kKeyAnswerUs, .lastLookedRefresh = 10},
    {.name = "a delay too short to show in",
     .returnByUs = kNowUs + kPresentBudgetUs,
     .picture = Changed,
     .untilUs = kNowUs + kPresentBudgetUs},
    {.name = "a delay just long enough",
     .returnByUs = kNowUs + kPresentBudgetUs + 1,
     .picture = Changed,
     .action = Show,
     .untilUs = kNowUs + kPresentBudgetUs + 1},
    {.name = "a delay past the next refresh", .returnByUs = kNowUs + 100'000, .action = Look},
    {.name = "stale after expose or resize: shown unchanged",
     .lastLookedRefresh = 10,
     .stale = true,
     .action = Show},
    {.name = "stale, but shown in this refresh", .lastShownRefresh = 10, .stale = true},
    {.name = "a window just opened",
     .lastShownRefresh = kNoRefresh,
     .lastLookedRefresh = kNoRefresh,
     .stale = true,
     .action = Show},
    {.name = "no window", .canShow = false, .picture = Changed, .untilUs = kNoDeadline},
    {.name = "no window in a delay",
     .returnByUs = kNowUs + 3'000,
     .canShow = false,
     .picture = Changed,
     .untilUs = kNowUs + 3'000},
};

TEST(FramePacing, ShowsAChangedPictureAtMostOncePerRefresh) {
  for (const Case& c : kCases) {
    PacingInput input;
    input.nowUs = c.nowUs;
    input.returnByUs = c.returnByUs;
    input.lastKeyUs = c.lastKeyUs;
    input.lastShownRefresh = c.lastShownRefresh;
    input.lastLookedRefresh = c.lastLookedRefresh;
    input.canShow = c.canShow;
    input.stale = c.stale;
    input.picture = c.picture;
    const PacingAnswer answer = PaceFrame(input);
    EXPECT_EQ(answer.action, c.action) << c.name;
    EXPECT_EQ(answer.untilUs, c.untilUs) << c.name;
    EXPECT_EQ(answer.refresh, RefreshIndex(c.nowUs)) << c.name;
  }
}

}  // namespace
