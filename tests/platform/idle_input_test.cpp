// What the run types at the program's idle points beside its user's keys:
// start keys first, a group at each idle point; then a tap's keys one at each;
// in a headless run the script's steps, its waits on the run's clock, and its
// end.
#include "platform/core/idle_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/pointer_areas.h"
#include "platform/program.h"
#include "tests/support/case_name.h"

namespace {

using testing::ElementsAreArray;

struct IdleCase {
  const char* what;
  const char* startKeys;           // null: none
  const char* script;              // null: a run without one
  std::vector<std::string> typed;  // at each idle point a millisecond apart; "end": the run ends there
};

std::vector<ScriptStep> Steps(const char* script, bool start_keys) {
  std::vector<ScriptStep> steps;
  std::string error;
  if (script == nullptr) return steps;
  EXPECT_TRUE(start_keys ? ParseStartKeys(script, steps, error) : ParseKeyScript(script, steps, error))
      << error;
  return steps;
}

class IdleInputs : public ::testing::TestWithParam<IdleCase> {};

// The left half of the picture types "L", the right half "RR".
TEST_P(IdleInputs, ComeAtIdlePoints) {
  const IdleCase& c = GetParam();
  ClearKeyboard();
  ForgetPointerAreas();
  PointerArea areas[2];
  areas[0].right = 319;
  areas[0].bottom = 479;
  areas[0].keys[0] = {'L', 0};
  areas[0].keyCount = 1;
  areas[1] = areas[0];
  areas[1].left = 320;
  areas[1].right = 639;
  areas[1].keys[0] = areas[1].keys[1] = {'R', 0};
  areas[1].keyCount = 2;
  DeclarePointerAreas(areas);
  BeginIdleInput(Steps(c.startKeys, true), c.script != nullptr, Steps(c.script, false), "");
  if (c.script == nullptr) TapPicture(500, 10);
  std::vector<std::string> typed;
  for (std::size_t point = 0; point < c.typed.size(); ++point) {
    std::string keys;
    try {
      TypeIdleInput(point * 1000);
    } catch (const ProgramEnd&) {
      keys = "end";
    }
    while (KeyWaiting()) keys += PopKeyCharacter();
    typed.push_back(keys);
  }
  EXPECT_THAT(typed, ElementsAreArray(c.typed));
  ForgetPointerAreas();
}

INSTANTIATE_TEST_SUITE_P(
    IdleInput, IdleInputs,
    ::testing::Values(
        // Start keys a group at a time, then, once they are spent, the tap's.
        IdleCase{"start keys then the tap", "A {B C} D", nullptr, {"A", "BC", "D", "", "R", "R", ""}},
        IdleCase{"the tap alone", nullptr, nullptr, {"R", "R", "", ""}},
        // A script's keys wait for its wait; a tap in it types one key at each.
        IdleCase{
            "a script", nullptr, "A wait:2 tap:10,10 tap:600,5 B", {"A", "", "", "L", "R", "R", "B", "end"}},
        IdleCase{"a script spent", nullptr, "", {"end"}}),
    CaseName<IdleCase>);

TEST(IdleInput, StartKeysAreReplayedUntilTheIdlePointAfterTheLast) {
  ClearKeyboard();
  BeginIdleInput(Steps("A B", true), false, {}, "");
  EXPECT_EQ(IdleInputDueUs(), 0u);
  TypeIdleInput(0);
  TypeIdleInput(1000);
  EXPECT_TRUE(ReplayingStartKeys());
  TypeIdleInput(2000);
  EXPECT_FALSE(ReplayingStartKeys());
  EXPECT_EQ(IdleInputDueUs(), kNoDeadline);
  ClearKeyboard();
}

}  // namespace
