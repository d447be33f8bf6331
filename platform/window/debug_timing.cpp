#include "platform/window/debug_timing.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool DebugTimingWanted() {
  const char* value = std::getenv("KWADRYNA_DEBUG_TIMING");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

void StampTiming(const char* event) {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto wall_us = std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count();
  std::fprintf(stderr, "kwadryna-timing %s %llu\n", event, static_cast<unsigned long long>(wall_us));
}
