// When a program is only waiting: a pure rule over plain values; the console
// keeps the state.
#pragma once

#include <cstdint>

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
