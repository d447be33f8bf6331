// What the magazine says as its screens change, as the frames a headless run
// hands its backend carry it.
#include <gmock/gmock.h>

#include "issue/issue_settings.h"
#include "platform/code_page.h"
#include "tests/reader/reader_test.h"
#include "tests/support/said_entry.h"

namespace {

// An entry of the first section.
std::string Entry(int article) {
  return SaidEntry(1, article);
}

TEST_F(ReaderTest, EachStepSaysWhatChanged) {
  // The third and fourth articles, of three pages each.
  WriteArticle("12.txt", NumberedLines("trzeci", 45));
  WriteArticle("13.txt", NumberedLines("czwarty", 45));
  const std::string menu = "KWADRYNA. ";
  EXPECT_THAT(Announcements("1 Down Down Enter Right Down Esc Esc Esc"),
              testing::ElementsAre(menu + "POMOC, " + code_page::MazoviaToUtf8(issue::kCoderHandle),
                                   "SOFTWARE. " + Entry(0), Entry(1), Entry(2), Entry(2) + ". strona 1 z 3",
                                   "strona 2 z 3", Entry(3) + ". strona 1 z 3", "SOFTWARE. " + Entry(3),
                                   menu + "SOFTWARE, " + code_page::MazoviaToUtf8(issue::kEditorOfSection1)));
}

TEST_F(ReaderTest, AScreenThatStaysSaysNothingMore) {
  WriteArticle("10.txt", NumberedLines("linia", 45));
  // Keys the screens do not read, a page turn past the last page, a digit of
  // the page shown.
  EXPECT_THAT(Announcements("1 x Enter Left 1 Right Right Right Esc Esc Esc"),
              testing::ElementsAre(testing::_, "SOFTWARE. " + Entry(0), Entry(0) + ". strona 1 z 3",
                                   "strona 2 z 3", "strona 3 z 3", "SOFTWARE. " + Entry(0), testing::_));
}

TEST_F(ReaderTest, HelpAndGreetingsSayTheirTitles) {
  const std::vector<std::string> said = Announcements("5 Esc 6 Esc Esc");
  ASSERT_EQ(said.size(), 5u);
  EXPECT_EQ(said[1], "POZDROWIENIA");
  EXPECT_EQ(said[2], "KWADRYNA. POZDROWIENIA, ZESPÓŁ REDAKCYJNY");
  EXPECT_EQ(said[3], "POMOC");
}

}  // namespace
