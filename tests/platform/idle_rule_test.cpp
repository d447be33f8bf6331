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

}  // namespace
