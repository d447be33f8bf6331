// The window run's clock: a steady clock from the run's start, in microseconds.
#pragma once

#include <time.h>

#include <chrono>
#include <cstdint>

struct RunClock {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

inline std::uint64_t NowUs(const RunClock& clock) {
  const auto elapsed = std::chrono::steady_clock::now() - clock.start;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

// Returns early when a signal comes, so that a run asked to end is not kept
// waiting (the steady clock is CLOCK_MONOTONIC).
inline void SleepUntilUs(const RunClock& clock, std::uint64_t time_us) {
  const auto until = clock.start + std::chrono::microseconds(time_us);
  const auto since_boot = std::chrono::duration_cast<std::chrono::nanoseconds>(until.time_since_epoch());
  timespec wake{};
  wake.tv_sec = static_cast<time_t>(since_boot.count() / 1'000'000'000);
  wake.tv_nsec = static_cast<long>(since_boot.count() % 1'000'000'000);
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr);
}
