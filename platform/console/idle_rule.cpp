#include "platform/console/idle_rule.h"

EmptyKeyTest NoteEmptyKeyTest(KeyTestHistory& history, std::uint64_t activity_count) {
  EmptyKeyTest test;
  test.idle = !history.lastTestFoundKey;
  test.waiting = test.idle && activity_count == history.countAtLastEmptyTest;
  history.lastTestFoundKey = false;
  history.countAtLastEmptyTest = activity_count;
  return test;
}
