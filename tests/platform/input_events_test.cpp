// What the events a backend posts mean, the same for every backend: keys
// and text into the keyboard, queued while it is full; Close and a file
// dropped on a program that takes one end the run.
#include "platform/backend/input_events.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "tests/support/case_name.h"

namespace {

std::string Typed() {
  std::string out;
  while (KeyWaiting()) out += PopKeyCharacter();
  return out;
}

std::string TextKeys(const char* utf8) {
  ClearKeyboard();
  BeginPostedInput(false);
  PostEvent({.kind = InputEvent::Kind::Text, .text = utf8});
  return Typed();
}

TEST(InputEvents, TypedTextBecomesMazovia) {
  EXPECT_EQ(TextKeys("a+= Z"), "a+= Z");
  EXPECT_EQ(TextKeys("ąĘłŻź"), "\x86\x90\x92\xA1\xA6");
  EXPECT_EQ(TextKeys("é"), "\x82");          // what code page 437 holds stays
  EXPECT_EQ(TextKeys("x€y\x7F\x01"), "xy");  // what Mazovia cannot hold is dropped
  EXPECT_EQ(TextKeys("\xC5"), "");           // a broken sequence too
}

TEST(InputEvents, KeysTypedAheadWaitWhileTheKeyboardIsFull) {
  ClearKeyboard();
  BeginPostedInput(false);
  const std::string ahead(kKeyboardCapacity + 10, 'k');
  PostEvent({.kind = InputEvent::Kind::Text, .text = ahead});
  PostEvent({.kind = InputEvent::Kind::Key, .key = {kEnterKey, 0}});
  std::string typed = Typed();
  MovePostedKeys();
  typed += Typed();
  EXPECT_EQ(typed, ahead + "\r");
}

struct EndCase {
  const char* what;
  bool takesDroppedFiles;
  InputEvent event;
  bool ends;
  const char* restartsOn;  // null: the program is not started again
};

class RunEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(RunEnds, AsTheEventSays) {
  const EndCase& c = GetParam();
  BeginPostedInput(c.takesDroppedFiles);
  EXPECT_EQ(PostEvent(c.event), !c.ends);
  EXPECT_EQ(RunEnding(), c.ends);
  // Once the run ends, nothing more is taken.
  EXPECT_EQ(PostEvent({.kind = InputEvent::Kind::Key, .key = {'x', 0}}), !c.ends);
  const std::optional<std::string> file = TakeDroppedFile();
  EXPECT_EQ(file.has_value(), c.restartsOn != nullptr);
  if (file.has_value()) {
    EXPECT_EQ(*file, c.restartsOn);
  }
  ClearKeyboard();
}

INSTANTIATE_TEST_SUITE_P(
    InputEvents, RunEnds,
    ::testing::Values(
        EndCase{"close", false, {.kind = InputEvent::Kind::Close}, true, nullptr},
        EndCase{"drop taken", true, {.kind = InputEvent::Kind::DroppedFile, .text = "a.txt"}, true, "a.txt"},
        EndCase{"drop on a program without",
                false,
                {.kind = InputEvent::Kind::DroppedFile, .text = "a.txt"},
                false,
                nullptr},
        EndCase{"drop of no name", true, {.kind = InputEvent::Kind::DroppedFile}, false, nullptr},
        EndCase{"a key", true, {.kind = InputEvent::Kind::Key, .key = {'k', 0}}, false, nullptr}),
    CaseName<EndCase>);

// A start again in place ends the run, but the backend goes on.
TEST(InputEvents, StartAgainGoesOnInTheBackendUntilItIsClosed) {
  BeginPostedInput(false);
  EXPECT_TRUE(PostEvent({.kind = InputEvent::Kind::StartAgain, .text = "2 Enter"}));
  EXPECT_TRUE(RunEnding());
  EXPECT_TRUE(PostEvent({.kind = InputEvent::Kind::Key, .key = DosKey("Down")}))
      << "dropped, the backend goes on";
  EXPECT_FALSE(PostEvent({.kind = InputEvent::Kind::Close}));
  EXPECT_FALSE(StartingAgain()) << "closing cancels the start";
  EXPECT_FALSE(TakeStartAgainKeys().has_value());
  BeginPostedInput(false);
  ASSERT_TRUE(PostEvent({.kind = InputEvent::Kind::StartAgain, .text = "2 Enter"}));
  EXPECT_EQ(TakeStartAgainKeys(), "2 Enter");
  EXPECT_FALSE(StartingAgain());
  BeginPostedInput(false);
  ClearKeyboard();
}

}  // namespace
