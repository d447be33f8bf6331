#include "platform/window/debug_timing.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool DebugTimingWanted() {
  const char* value = std::getenv("KWADRYNA_DEBUG_TIMING");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

namespace {

unsigned long long WallUs() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<unsigned long long>(
      std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count());
}

}  // namespace

void StampTiming(const char* event) {
  std::fprintf(stderr, "kwadryna-timing %s %llu\n", event, WallUs());
}

void StampFrame(const char* event, long long pixels_sent) {
  std::fprintf(stderr, "kwadryna-timing %s %llu %lld\n", event, WallUs(), pixels_sent);
}
