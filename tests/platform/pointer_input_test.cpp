// The pointer's one rule: which stroke is which gesture, and the keys each
// gesture posted by a backend types.
#include "platform/pointer_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/backend/input_events.h"
#include "platform/keyboard.h"
#include "platform/pointer_areas.h"
#include "tests/support/case_name.h"

namespace {

// The numbers of a stroke read as start x and y, end x and y, then how long it lasted in
// milliseconds.
struct StrokeCase {
  Stroke stroke;
  Gesture gesture;
};

class Strokes : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(Strokes, AreTheirGesture) {
  EXPECT_EQ(ClassifyStroke(GetParam().stroke), GetParam().gesture);
}

// Rows sit on both sides of each limit. A move of 12 on both axes is still a tap at 499 ms and a
// long press from 500, while a move of 13 is neither. A swipe needs 40 along its main axis, 39
// being too short, and at most half as much across: 40 by 20 counts, 60 by 31 does not. A slow
// swipe still counts, and the end may lie outside the picture, as at -50.
INSTANTIATE_TEST_SUITE_P(PointerInput, Strokes,
                         ::testing::Values(StrokeCase{{100, 100, 100, 100, 0}, Gesture::Tap},
                                           StrokeCase{{100, 100, 112, 88, 499}, Gesture::Tap},
                                           StrokeCase{{100, 100, 100, 100, 500}, Gesture::LongPress},
                                           StrokeCase{{100, 100, 88, 112, 2000}, Gesture::LongPress},
                                           StrokeCase{{100, 100, 113, 100, 100}, Gesture::None},
                                           StrokeCase{{100, 100, 100, 800, 100}, Gesture::SwipeDown},
                                           StrokeCase{{300, 200, 260, 200, 100}, Gesture::SwipeLeft},
                                           StrokeCase{{300, 200, 340, 220, 3000}, Gesture::SwipeRight},
                                           StrokeCase{{300, 200, 339, 200, 100}, Gesture::None},
                                           StrokeCase{{300, 200, 290, 160, 100}, Gesture::SwipeUp},
                                           StrokeCase{{300, 200, 360, 231, 100}, Gesture::None},
                                           StrokeCase{{300, 200, -50, 190, 100}, Gesture::SwipeLeft}));

// A backend's report: Down, Up, Cancel, Back, Wheel (x notches) or a
// control activated (x its index).
struct Report {
  char kind;
  int x = 0, y = 0;
  // A moment on the backend's clock, not a duration: the tap that goes down at 7 and up at 107
  // lasted 100.
  std::uint64_t ms = 0;
};

struct KeysCase {
  const char* what;
  std::vector<Report> reports;
  std::string typed;  // as DOS delivers them
};

// Sets just the fields that the kind of event uses and leaves the others at their defaults; a
// letter not listed posts nothing.
void Send(const Report& report) {
  using Kind = InputEvent::Kind;
  if (report.kind == 'D')
    PostEvent({.kind = Kind::PointerDown, .x = report.x, .y = report.y, .ms = report.ms});
  if (report.kind == 'U') PostEvent({.kind = Kind::PointerUp, .x = report.x, .y = report.y, .ms = report.ms});
  if (report.kind == 'C') PostEvent({.kind = Kind::PointerCancel});
  if (report.kind == 'B') PostEvent({.kind = Kind::Back});
  if (report.kind == 'W') PostEvent({.kind = Kind::Wheel, .notches = report.x});
  if (report.kind == 'A') PostEvent({.kind = Kind::Control, .control = report.x});
}

class PointerKeys : public ::testing::TestWithParam<KeysCase> {};

// The left half of the picture is an area that types "T", the screen's one
// control; the right half one that types nothing.
TEST_P(PointerKeys, AreTypedAtIdlePoints) {
  ClearKeyboard();
  BeginPostedInput(false);
  PointerArea areas[2];
  areas[0].left = 320;
  areas[0].right = 639;
  areas[0].bottom = 479;
  // Declared second, yet it is control 0, because the area without keys is not counted: {'A', 0}
  // types "T" and {'A', 1} nothing.
  PointerArea& left = areas[1];
  left.right = 319;
  left.bottom = 479;
  left.keys[0] = {'T', 0};
  left.keyCount = 1;
  DeclarePointerAreas(areas);
  for (const Report& report : GetParam().reports) Send(report);
  std::string typed;
  // Posting only queues the gestures; their keys reach the keyboard through TypeTapKey, so it is
  // called until it has nothing left, and the keyboard is emptied after each call.
  while (TypeTapKey()) {
    while (KeyWaiting()) typed += PopKeyCharacter();
  }
  EXPECT_EQ(typed, GetParam().typed);
  // Keeps the areas declared here from carrying over into the next test.
  ForgetPointerAreas();
}

// The length is given because the leading zero would otherwise end the string at once. The letters
// are the scan codes of the arrows: M is 77, K 75, H 72 and P 80.
const std::string kRight("\0M", 2), kLeft("\0K", 2), kUp("\0H", 2), kDown("\0P", 2);

std::string Times(const std::string& keys, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += keys;
  return out;
}

// A swipe types the arrow opposite to the finger, as if the content were dragged along: a finger
// moving left types Right. A wheel turned after a tap adds its keys behind the tap's, but a
// control activated after a wheel replaces the waiting wheel keys, leaving just "T". A huge count
// of notches is cut to kMaxAreaKeys keys.
INSTANTIATE_TEST_SUITE_P(
    PointerInput, PointerKeys,
    ::testing::Values(KeysCase{"tap", {{'D', 100, 100, 7}, {'U', 104, 96, 107}}, "T"},
                      KeysCase{"tap outside", {{'D', 500, 100, 7}, {'U', 500, 100, 107}}, ""},
                      KeysCase{"long press", {{'D', 100, 100, 7}, {'U', 100, 100, 900}}, "\x1b"},
                      KeysCase{"finger left", {{'D', 400, 200, 0}, {'U', 100, 210, 200}}, kRight},
                      KeysCase{"finger right", {{'D', 100, 200, 0}, {'U', 400, 190, 200}}, kLeft},
                      KeysCase{"finger up", {{'D', 300, 400, 0}, {'U', 300, 100, 200}}, kDown},
                      KeysCase{"finger down", {{'D', 300, 100, 0}, {'U', 300, 400, 200}}, kUp},
                      KeysCase{"up alone", {{'U', 100, 100, 0}}, ""},
                      KeysCase{"cancelled", {{'D', 100, 100, 0}, {'C'}, {'U', 100, 100, 10}}, ""},
                      KeysCase{
                          "one stroke", {{'D', 100, 100, 0}, {'U', 100, 100, 10}, {'U', 100, 100, 20}}, "T"},
                      KeysCase{"back", {{'B'}}, "\x1b"}, KeysCase{"wheel away", {{'W', 2}}, kUp + kUp},
                      KeysCase{"wheel towards", {{'W', -1}}, kDown},
                      KeysCase{"wheel after tap", {{'D', 10, 10, 0}, {'U', 10, 10, 1}, {'W', 1}}, "T" + kUp},
                      KeysCase{"huge wheel", {{'W', 1 << 30}}, Times(kUp, kMaxAreaKeys)},
                      KeysCase{"control", {{'A', 0}}, "T"}, KeysCase{"no such control", {{'A', 1}}, ""},
                      KeysCase{"control after wheel", {{'W', 1}, {'A', 0}}, "T"}),
    CaseName<KeysCase>);

}  // namespace
