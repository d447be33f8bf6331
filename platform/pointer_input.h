// A pointer's strokes as keys, the one rule of the window and the page. A
// backend reports where a finger or the mouse's left button went down and up,
// in picture pixels (0..639, 0..479; beyond them in the bars beside the
// picture) with the time in ms of any steady clock. The stroke is then:
//   still and short   a tap: the keys of the area there (pointer_areas.h)
//   still and long    a long press: Esc
//   mostly sideways   a swipe: the finger moving left is Right (the next
//                     page), moving right is Left
//   mostly up or down a swipe: the finger moving up is Down, down is Up
// and anything else nothing. Every key is typed at the next idle point, as if
// from the keyboard.
#pragma once

#include <cstdint>

// A stroke stays still within kStillPixels of where it began on each axis.
inline constexpr int kStillPixels = 12;
// A still stroke held this long is a long press.
inline constexpr std::uint64_t kLongPressMs = 500;
// A swipe moves at least kSwipePixels along its axis, and at least twice as
// far along it as across.
inline constexpr int kSwipePixels = 40;

enum class Gesture { None, Tap, LongPress, SwipeLeft, SwipeRight, SwipeUp, SwipeDown };

struct Stroke {
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  std::uint64_t heldMs = 0;
};

Gesture ClassifyStroke(const Stroke& stroke);

void PointerDown(int x, int y, std::uint64_t ms);
// Ends the stroke begun by the last PointerDown; without one, nothing.
void PointerUp(int x, int y, std::uint64_t ms);
// The stroke is dropped (the pointer left, the system took it).
void PointerCancel();
// A right click or the mouse's back button: Esc.
void PointerBack();
// Wheel notches: away from the user (positive) Up, towards (negative) Down.
void PointerWheel(int notches);
