#include "platform/pointer_input.h"

#include <cstdlib>

#include "platform/dos_keys.h"
#include "platform/pointer_areas.h"

namespace {

struct StrokeStart {
  bool down = false;
  int x = 0;
  int y = 0;
  std::uint64_t ms = 0;
};

StrokeStart g_start;

struct GestureKey {
  Gesture gesture;
  KeyStroke key;
};

// A finger moving left brings what lies to the right: the next page.
constexpr GestureKey kGestureKeys[] = {
    {Gesture::LongPress, {kEscKey, 0}},    {Gesture::SwipeLeft, {0, kScanRight}},
    {Gesture::SwipeRight, {0, kScanLeft}}, {Gesture::SwipeUp, {0, kScanDown}},
    {Gesture::SwipeDown, {0, kScanUp}},
};

// No more than the keys a tap may leave to be typed.
void TypeRepeated(KeyStroke key, int times) {
  for (int i = 0; i < times && i < kMaxAreaKeys; ++i) TypePointerKey(key);
}

}  // namespace

Gesture ClassifyStroke(const Stroke& stroke) {
  const int dx = stroke.toX - stroke.fromX;
  const int dy = stroke.toY - stroke.fromY;
  const int sideways = std::abs(dx);
  const int upright = std::abs(dy);
  if (sideways <= kStillPixels && upright <= kStillPixels)
    return stroke.heldMs >= kLongPressMs ? Gesture::LongPress : Gesture::Tap;
  if (sideways >= kSwipePixels && sideways >= 2 * upright)
    return dx < 0 ? Gesture::SwipeLeft : Gesture::SwipeRight;
  if (upright >= kSwipePixels && upright >= 2 * sideways)
    return dy < 0 ? Gesture::SwipeUp : Gesture::SwipeDown;
  return Gesture::None;
}

void PointerDown(int x, int y, std::uint64_t ms) {
  g_start = {true, x, y, ms};
}

void PointerUp(int x, int y, std::uint64_t ms) {
  if (!g_start.down) return;
  g_start.down = false;
  const std::uint64_t held = ms > g_start.ms ? ms - g_start.ms : 0;
  const Gesture gesture = ClassifyStroke({g_start.x, g_start.y, x, y, held});
  if (gesture == Gesture::Tap) TapPicture(g_start.x, g_start.y);
  for (const GestureKey& each : kGestureKeys)
    if (each.gesture == gesture) TypePointerKey(each.key);
}

void PointerCancel() {
  g_start.down = false;
}

void PointerBack() {
  TypePointerKey({kEscKey, 0});
}

void PointerWheel(int notches) {
  if (notches > 0) TypeRepeated({0, kScanUp}, notches);
  if (notches < 0) TypeRepeated({0, kScanDown}, -notches);
}
