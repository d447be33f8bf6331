#include "platform/screen_parts.h"

#include <algorithm>
#include <array>

namespace {

std::array<ScreenPart, kMaxScreenParts> g_parts;
std::size_t g_count = 0;

}  // namespace

void DeclareScreenParts(std::span<const ScreenPart> parts) {
  g_count = std::min(parts.size(), g_parts.size());
  std::copy_n(parts.begin(), g_count, g_parts.begin());
}

std::span<const ScreenPart> CurrentScreenParts() {
  return {g_parts.data(), g_count};
}

void ForgetScreenParts() {
  g_count = 0;
}
