// The program's time right after a delay, for the backends' delays and tones.
#pragma once

#include <cstdint>

// No delay ended since the program last did anything else.
inline constexpr std::uint64_t kNoDelayEnd = ~std::uint64_t{0};
// A delay's end this far behind the clock is let go.
inline constexpr std::uint64_t kLateDelayUs = 50'000;

// Right after a delay the program's time is the delay's end, not when a busy
// machine or page let it go on: a beep lasts its delay, and delays in a row
// add up, unless the machine stalled for long.
constexpr std::uint64_t ProgramTimeUs(std::uint64_t now_us, std::uint64_t delay_end_us) {
  return delay_end_us <= now_us && now_us - delay_end_us < kLateDelayUs ? delay_end_us : now_us;
}
