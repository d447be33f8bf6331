/*
 * Checks, case by case, the time ProgramTimeUs gives from the clock and the end of a delay, all in
 * microseconds.
 */
#include "platform/core/program_time.h"

#include <gtest/gtest.h>

namespace {

struct ProgramTimeCase {
  const char* name;
  std::uint64_t nowUs;
  std::uint64_t delayEndUs;
  std::uint64_t programUs;
};

// Two rows pin the limit of a stall: 49'999 µs past the delay's end still gives that end, 50'000
// µs gives the clock.
const ProgramTimeCase kCases[] = {
    {"no delay ended", 1'000'000, kNoDelayEnd, 1'000'000},
    {"just after a delay: its end", 1'000'300, 1'000'000, 1'000'000},
    {"the delay ends now", 1'000'000, 1'000'000, 1'000'000},
    {"a stall: the clock", 1'050'000, 1'000'000, 1'050'000},
    {"just short of a stall", 1'049'999, 1'000'000, 1'000'000},
    {"a delay's end ahead of the clock: the clock", 999'000, 1'000'000, 999'000},
};

TEST(ProgramTime, ADelaysEndUnlessTheMachineStalled) {
  for (const ProgramTimeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProgramTimeUs(c.nowUs, c.delayEndUs), c.programUs);
  }
}

}  // namespace
