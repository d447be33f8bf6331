// When a program is only waiting, and when it must be woken again short of
// input. Pure rules over plain values; console and backends keep the state.
#pragma once

#include <cstdint>

#include "platform/core/frame_pacing.h"

struct KeyTestHistory {
  bool lastTestFoundKey = true;  // a run starts as if it had found one
  std::uint64_t countAtLastEmptyTest = 0;
};

struct EmptyKeyTest {
  bool idle = false;     // the test before found no key either
  bool waiting = false;  // ... and nothing observable happened in between
};

// Notes a key test that found no key, with the activity count it saw.
EmptyKeyTest NoteEmptyKeyTest(KeyTestHistory& history, std::uint64_t activity_count);

// What a waiting program is still owed, on the run's clock.
struct PendingWork {
  bool pictureToShow = false;                // drawn, or asked for by the window, and not shown yet
  std::uint64_t showAtUs = kNoDeadline;      // the earliest it may be shown
  std::uint64_t speakerDueUs = kNoDeadline;  // when the speaker next needs the backend
  std::uint64_t titleDueUs = kNoDeadline;    // when a notice in the window's title ends
  std::uint64_t speechDueUs = kNoDeadline;   // when the window's speech has answers to take
};

// When to wake a waiting program with no input come: kNoDeadline when
// nothing is owed, so it blocks until input or a window event.
std::uint64_t WakeUpUs(const PendingWork& pending);
