#include "platform/machine/activity.h"

namespace {
std::uint64_t g_count = 0;
}

void CountActivity() {
  ++g_count;
}

std::uint64_t ActivityCount() {
  return g_count;
}
