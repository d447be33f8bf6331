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

// No more than the keys a tap may leave to be typed.
void TypeRepeated(KeyStroke key, int times) {
  for (int i = 0; i < times && i < kMostAreaKeys; ++i) TypePointerKey(key);
}

}  // namespace

Gesture ClassifyStroke(const Stroke& stroke) {
  const int dx = stroke.toX - stroke.fromX;
  const int dy = stroke.toY - stroke.fromY;
  const int across = std::abs(dx);
  const int along = std::abs(dy);
  if (across <= kStillPixels && along <= kStillPixels)
    return stroke.heldMs >= kLongPressMs ? Gesture::LongPress : Gesture::Tap;
  if (across >= kSwipePixels && across >= 2 * along) return dx < 0 ? Gesture::SwipeLeft : Gesture::SwipeRight;
  if (along >= kSwipePixels && along >= 2 * across) return dy < 0 ? Gesture::SwipeUp : Gesture::SwipeDown;
  return Gesture::None;
}

void PointerDown(int x, int y, std::uint64_t ms) {
  g_start = {true, x, y, ms};
}

void PointerUp(int x, int y, std::uint64_t ms) {
  if (!g_start.down) return;
  g_start.down = false;
  const std::uint64_t held = ms > g_start.ms ? ms - g_start.ms : 0;
  switch (ClassifyStroke({g_start.x, g_start.y, x, y, held})) {
    case Gesture::Tap:
      TapPicture(g_start.x, g_start.y);
      break;
    case Gesture::LongPress:
      TypePointerKey({kEscKey, 0});
      break;
    case Gesture::SwipeLeft:
      TypePointerKey({0, kScanRight});
      break;
    case Gesture::SwipeRight:
      TypePointerKey({0, kScanLeft});
      break;
    case Gesture::SwipeUp:
      TypePointerKey({0, kScanDown});
      break;
    case Gesture::SwipeDown:
      TypePointerKey({0, kScanUp});
      break;
    case Gesture::None:
      break;
  }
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
