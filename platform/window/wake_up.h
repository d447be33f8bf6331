// When the window must wake a program that only waits, short of input: a
// pure rule over plain values.
#pragma once

#include <cstdint>

#include "platform/backend.h"  // kNoDeadline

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
