// The window run's clock: a steady clock from the run's start, in microseconds.
#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

struct RunClock {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

inline std::uint64_t NowUs(const RunClock& clock) {
  const auto elapsed = std::chrono::steady_clock::now() - clock.start;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

inline void SleepUntilUs(const RunClock& clock, std::uint64_t time_us) {
  std::this_thread::sleep_until(clock.start + std::chrono::microseconds(time_us));
}
