#include "platform/pointer_areas.h"

#include <algorithm>
#include <array>

namespace {

std::array<PointerArea, kMostPointerAreas> g_areas;
std::size_t g_count = 0;

}  // namespace

void DeclarePointerAreas(std::span<const PointerArea> areas) {
  g_count = std::min(areas.size(), g_areas.size());
  std::copy_n(areas.begin(), g_count, g_areas.begin());
}

std::span<const PointerArea> CurrentPointerAreas() {
  return {g_areas.data(), g_count};
}

const PointerArea* PointerAreaAt(int x, int y) {
  for (std::size_t i = g_count; i-- > 0;) {
    const PointerArea& area = g_areas[i];
    if (x >= area.left && x <= area.right && y >= area.top && y <= area.bottom) return &area;
  }
  return nullptr;
}

void ForgetPointerAreas() {
  g_count = 0;
}
