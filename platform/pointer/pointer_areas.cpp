#include "platform/pointer_areas.h"

#include <algorithm>
#include <array>

#include "platform/framebuffer.h"

namespace {

std::array<PointerArea, kMaxPointerAreas> g_areas;
std::size_t g_count = 0;
// The keys of the last tap and the gestures after it, typed one at a time.
KeyStroke g_tap_keys[kMaxAreaKeys] = {};
std::size_t g_tap_key_count = 0;
std::size_t g_next_tap_key = 0;

void Tap(const PointerArea& area) {
  g_tap_key_count = std::min<std::size_t>(area.keyCount, kMaxAreaKeys);
  std::copy_n(area.keys, g_tap_key_count, g_tap_keys);
  g_next_tap_key = 0;
}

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
  g_tap_key_count = 0;
  g_next_tap_key = 0;
}

void DeclareWholePictureArea(KeyStroke key, std::string_view utf8_name) {
  PointerArea area;
  area.action = true;
  utf8_name.copy(area.name, std::min(utf8_name.size(), sizeof area.name - 1));
  area.right = kScreenWidth - 1;
  area.bottom = kScreenHeight - 1;
  area.keys[0] = key;
  area.keyCount = 1;
  DeclarePointerAreas({&area, 1});
}

void TapPicture(int x, int y) {
  if (const PointerArea* area = PointerAreaAt(x, y)) Tap(*area);
}

void TapControl(int index) {
  for (const PointerArea& area : CurrentPointerAreas()) {
    if (area.keyCount == 0) continue;
    if (index-- == 0) return Tap(area);
  }
}

void TypePointerKey(KeyStroke key) {
  if (g_next_tap_key == g_tap_key_count) g_next_tap_key = g_tap_key_count = 0;
  if (g_tap_key_count < kMaxAreaKeys) g_tap_keys[g_tap_key_count++] = key;
}

bool TapKeysLeft() {
  return g_next_tap_key < g_tap_key_count;
}

bool TypeTapKey() {
  if (!TapKeysLeft()) return false;
  // A full keyboard takes the key at a later idle point.
  if (PushKey(g_tap_keys[g_next_tap_key])) ++g_next_tap_key;
  return true;
}
