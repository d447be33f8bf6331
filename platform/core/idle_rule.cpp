#include "platform/core/idle_rule.h"

#include <algorithm>

EmptyKeyTest NoteEmptyKeyTest(KeyTestHistory& history, std::uint64_t activity_count) {
  EmptyKeyTest test;
  test.idle = !history.lastTestFoundKey;
  test.waiting = test.idle && activity_count == history.countAtLastEmptyTest;
  history.lastTestFoundKey = false;
  history.countAtLastEmptyTest = activity_count;
  return test;
}

std::uint64_t WakeUpUs(const PendingWork& pending) {
  const std::uint64_t picture_us = pending.pictureToShow ? pending.showAtUs : kNoDeadline;
  return std::min({picture_us, pending.speakerDueUs, pending.titleDueUs, pending.speechDueUs});
}
