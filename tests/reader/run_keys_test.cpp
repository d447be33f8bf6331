// The run's keys as a script: replayed, they lead to the same screen.
#include "platform/run_keys.h"

#include "tests/reader/reader_test.h"

namespace {

// Keys that came one at an idle point, as a tapped area's keys and a
// reader's keys do, replay exactly. Keys that came together are said one
// after another.
TEST_F(ReaderTest, TheRunsKeysReplayedLeadToTheSameScreen) {
  Run("2 Down Down Enter Right*2 snap:first");
  std::string script;
  ASSERT_TRUE(RunKeysScript(script));
  EXPECT_EQ(script, "2 Down Down Enter Right Right");
  Run(script + " snap:again");
  EXPECT_EQ(DifferingPixels(Snap("first"), Snap("again"), kWholeScreen), 0);
  Run("{2 Down}");
  ASSERT_TRUE(RunKeysScript(script));
  EXPECT_EQ(script, "2 Down");
}

TEST_F(ReaderTest, KeysALinkCannotNameOrTooManyMakeNoScript) {
  std::string script;
  Run("Up*64 Esc");
  EXPECT_FALSE(RunKeysScript(script));
  Run("{ Esc");
  EXPECT_FALSE(RunKeysScript(script));
  Run("Esc");
  ASSERT_TRUE(RunKeysScript(script));
  EXPECT_EQ(script, "Esc");
}

}  // namespace
