#include "platform/console/idle_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A key test: whether it found a key, and the activity count it saw.
struct KeyTest {
  bool found;
  std::uint64_t count;
};

struct SequenceCase {
  const char* name;
  std::vector<KeyTest> tests;
  EmptyKeyTest last;  // what the last (empty) test was
};

const SequenceCase kSequences[] = {
    {"the first test of a run", {{false, 0}}, {false, false}},
    {"two empty tests, nothing in between", {{false, 4}, {false, 4}}, {true, true}},
    {"two empty tests, something drawn in between", {{false, 4}, {false, 5}}, {true, false}},
    {"an empty test after a found key", {{false, 4}, {true, 4}, {false, 4}}, {false, false}},
    {"polling on after a found key", {{true, 4}, {false, 5}, {false, 5}}, {true, true}},
    {"a busy loop that keeps drawing", {{false, 1}, {false, 2}, {false, 3}}, {true, false}},
};

TEST(IdleRule, WaitingIsTwoEmptyKeyTestsWithNothingBetween) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE(c.name);
    KeyTestHistory history;
    EmptyKeyTest last;
    for (const KeyTest& test : c.tests) {
      if (test.found) {
        history.lastTestFoundKey = true;
      } else {
        last = NoteEmptyKeyTest(history, test.count);
      }
    }
    EXPECT_EQ(last.idle, c.last.idle);
    EXPECT_EQ(last.waiting, c.last.waiting);
  }
}

TEST(IdleRule, AWaitingProgramWithNothingOwedStaysBlocked) {
  EXPECT_EQ(WakeUpUs(PendingWork{}), kNoDeadline);
  // A picture already shown owes nothing, whenever the next refresh is.
  EXPECT_EQ(WakeUpUs({.pictureToShow = false, .showAtUs = 16'667}), kNoDeadline);
}

TEST(IdleRule, ItIsWokenForWhatIsOwedFirst) {
  EXPECT_EQ(WakeUpUs({.pictureToShow = true, .showAtUs = 16'667}), 16'667u);
  EXPECT_EQ(WakeUpUs({.speakerDueUs = 900'000}), 900'000u);
  EXPECT_EQ(WakeUpUs({.pictureToShow = true, .showAtUs = 16'667, .speakerDueUs = 9'000}), 9'000u);
  EXPECT_EQ(WakeUpUs({.speakerDueUs = 900'000, .titleDueUs = 4'000'000}), 900'000u);
  EXPECT_EQ(WakeUpUs({.titleDueUs = 4'000'000}), 4'000'000u);
}

}  // namespace
