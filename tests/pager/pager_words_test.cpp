// Kartolist's page as words: its lines in Polish letters, then the frame
// with the page number; and what it says as its pages turn.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/pager/kartolist_test.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST_F(KartolistRun, PageWordsAreItsLinesThenTheFrameWithThePageNumber) {
  WriteFile("notes.txt", "Zażółć gęślą jaźń\r\n" + NumberedLines(2, 30));
  Run("Right Left text:first Right text:second Esc Space", {"notes.txt"});
  const std::vector<std::string> first = Words("first");
  ASSERT_GE(first.size(), 17u);
  EXPECT_EQ(first[0], "Zażółć gęślą jaźń");
  EXPECT_EQ(first[15], "line 16");
  EXPECT_EQ(first[16], "");
  EXPECT_THAT(
      std::vector<std::string>(first.begin() + 17, first.end()),
      ElementsAre(StartsWith("Kartolister v 1.1"), "KWADRYNA", "MAGAZINE", StartsWith("← poprzednia strona"),
                  "→ następna strona", testing::_, "strona 1 z 2", testing::_));
  const std::vector<std::string> second = Words("second");
  EXPECT_EQ(second[0], "line 17");
  EXPECT_EQ(std::find(second.begin(), second.end(), "line 16"), second.end());
  EXPECT_NE(std::find(second.begin(), second.end(), "strona 2 z 2"), second.end());
}

TEST_F(KartolistRun, SaysItsTitleAndPageThenEachPageTurnedTo) {
  WriteFile("notes.txt", NumberedLines(1, 40));
  EXPECT_THAT(Announcements("Right Right End Home Esc Space", {"notes.txt"}),
              ElementsAre(testing::MatchesRegex("Kartolister v 1.1 [^ ].*\\. strona 1 z 3"), "strona 2 z 3",
                          "strona 3 z 3", "strona 1 z 3", StartsWith("Kartolister KWADRYNA ")));
}

}  // namespace
