// The run's keys as a script: replayed, they lead to the same screen.
#include "platform/run_keys.h"

#include "platform/dos_keys.h"
#include "platform/key_script.h"
#include "tests/reader/reader_test.h"

namespace {

// Keys that came one at an idle point, as a tapped area's keys and a
// reader's keys do, replay exactly.
TEST_F(ReaderTest, TheRunsKeysReplayedLeadToTheSameScreen) {
  Run("2 Down Down Enter snap:first");
  std::string script;
  ASSERT_TRUE(RunKeysScript(script));
  EXPECT_EQ(script, "2 Down Down Enter");
  Run(script + " snap:again");
  EXPECT_EQ(DifferingPixels(Snap("first"), Snap("again"), kWholeScreen), 0);
}

// Back at a screen shown before, the keys are those that first led there:
// the article closed and the row above is the index after "2 Down"; keys
// that change nothing add nothing.
TEST_F(ReaderTest, ALoopAddsNothingToTheRunsKeys) {
  std::string script;
  Run("2 Down Down Enter Esc Up snap:looped");
  ASSERT_TRUE(RunKeysScript(script));
  EXPECT_EQ(script, "2 Down");
  Run(script + " snap:linked");
  EXPECT_EQ(DifferingPixels(Snap("looped"), Snap("linked"), kWholeScreen), 0);
  Run("Up*70 Left");
  ASSERT_TRUE(RunKeysScript(script));
  EXPECT_EQ(script, "Up Left");
}

// More keys than a link holds, each to a new screen, make no script, until
// the run is back at a screen their beginning led to.
TEST(RunKeys, TooManyMakeNoScriptUntilALoopCutsThem) {
  ForgetRunKeys();
  NoteRunScreen(1000);
  for (std::uint64_t screen = 0; screen <= kMaxStartKeys; ++screen) {
    NoteRunKey(ExtendedKey(kScanDown));
    NoteRunScreen(screen);
  }
  std::string script;
  EXPECT_FALSE(RunKeysScript(script));
  NoteRunKey(ExtendedKey(kScanUp));
  NoteRunScreen(1);
  ASSERT_TRUE(RunKeysScript(script));
  EXPECT_EQ(script, "Down Down");
  // So does a key no token names, to a new screen; a key that changed
  // nothing is forgotten.
  NoteRunKey(CharacterKey('{'));
  NoteRunScreen(2000);
  EXPECT_FALSE(RunKeysScript(script));
  NoteRunKey(CharacterKey('{'));
  NoteRunScreen(1);
  ASSERT_TRUE(RunKeysScript(script));
  EXPECT_EQ(script, "Down Down");
  ForgetRunKeys();
}

}  // namespace
