#include "platform/vga/vga_retrace.h"

#include <cstdint>

#include "platform/machine/activity.h"
#include "platform/machine/current_run.h"
#include "platform/refresh_clock.h"
#include "platform/vga.h"

namespace {

// The refresh whose retrace bit has been seen; -1 before the first read.
std::int64_t g_seen_refresh = -1;

}  // namespace

void ForgetRetrace() {
  g_seen_refresh = -1;
}

std::uint8_t InPort(std::uint16_t port) {
  CountActivity();
  if (port != kInputStatusPort) return 0;
  Run& run = CurrentRun();
  const auto refresh = static_cast<std::int64_t>(RefreshIndex(run.NowUs()));
  if (refresh > g_seen_refresh) {
    g_seen_refresh = refresh;
    return kRetraceBit;
  }
  // Bit clear: the caller polls again, and its next read falls into the next refresh.
  run.WaitForNextRefresh();
  return 0;
}
