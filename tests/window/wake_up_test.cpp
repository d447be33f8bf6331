#include "platform/window/wake_up.h"

#include <gtest/gtest.h>

namespace {

TEST(WakeUp, AWaitingProgramWithNothingOwedStaysBlocked) {
  EXPECT_EQ(WakeUpUs(PendingWork{}), kNoDeadline);
  // A picture already shown owes nothing, whenever the next refresh is.
  EXPECT_EQ(WakeUpUs({.pictureToShow = false, .showAtUs = 16'667}), kNoDeadline);
}

TEST(WakeUp, ItIsWokenForWhatIsOwedFirst) {
  EXPECT_EQ(WakeUpUs({.pictureToShow = true, .showAtUs = 16'667}), 16'667u);
  EXPECT_EQ(WakeUpUs({.speakerDueUs = 900'000}), 900'000u);
  EXPECT_EQ(WakeUpUs({.pictureToShow = true, .showAtUs = 16'667, .speakerDueUs = 9'000}), 9'000u);
  EXPECT_EQ(WakeUpUs({.speakerDueUs = 900'000, .titleDueUs = 4'000'000}), 900'000u);
  EXPECT_EQ(WakeUpUs({.titleDueUs = 4'000'000}), 4'000'000u);
  // The speech thread's answer, sooner than the title's notice ends.
  EXPECT_EQ(WakeUpUs({.titleDueUs = 4'000'000, .speechDueUs = 100'000}), 100'000u);
}

}  // namespace
