// Kartolist's page as words: its lines in Polish letters, the page numbers.
#include <algorithm>

#include "tests/pager/kartolist_test.h"

namespace {

TEST_F(KartolistRun, PageWordsHoldItsLinesAndPageNumbers) {
  WriteFile("notes.txt", "Zażółć gęślą jaźń\r\n" + NumberedLines(2, 30));
  Run("Right Left text:first Right text:second Esc Space", {"notes.txt"});
  const std::vector<std::string> first = Words("first");
  ASSERT_NE(std::find(first.begin(), first.end(), "Zażółć gęślą jaźń"), first.end());
  const auto line16 = std::find(first.begin(), first.end(), "line 16");
  ASSERT_NE(line16, first.end());
  EXPECT_EQ(line16[1], "1");
  const std::vector<std::string> second = Words("second");
  EXPECT_EQ(std::find(second.begin(), second.end(), "line 16"), second.end());
  EXPECT_NE(std::find(second.begin(), second.end(), "line 17"), second.end());
  EXPECT_NE(std::find(second.begin(), second.end(), "2"), second.end());
}

}  // namespace
