// The 60 Hz display refresh on the run's clock, in microseconds: refresh n
// starts at the first whole microsecond at or after n / 60 s.
#pragma once

#include <cstdint>

inline constexpr std::uint64_t kRefreshesPerSecond = 60;

// The refresh under way at time_us.
constexpr std::uint64_t RefreshIndex(std::uint64_t time_us) {
  return time_us * kRefreshesPerSecond / 1'000'000;
}

// When refresh n starts.
constexpr std::uint64_t RefreshStartUs(std::uint64_t n) {
  return (n * 1'000'000 + kRefreshesPerSecond - 1) / kRefreshesPerSecond;
}
