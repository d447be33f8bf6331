/*
 * Checks that refresh numbers and their start times in microseconds agree in both directions.
 */
#include "platform/refresh_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(RefreshClock, SixtyRefreshesASecondWithoutDrift) {
  EXPECT_EQ(RefreshStartUs(0), 0u);
  EXPECT_EQ(RefreshStartUs(1), 16'667u);
  EXPECT_EQ(RefreshStartUs(120), 2'000'000u);  // a turn of the intro: 120 frames, 2 s
  EXPECT_EQ(RefreshStartUs(60 * 3600), 3'600'000'000u);
  // The rounding of n * 1'000'000 / 60 depends on n modulo 3, and steps of 7 reach all three
  // remainders.
  for (std::uint64_t n = 1; n < 100'000; n += 7) {
    EXPECT_EQ(RefreshIndex(RefreshStartUs(n)), n);
    EXPECT_EQ(RefreshIndex(RefreshStartUs(n) - 1), n - 1);
  }
}

}  // namespace
