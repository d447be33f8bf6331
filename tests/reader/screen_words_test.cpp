// The reader's screens as words: what text:NAME writes for them.
#include <algorithm>

#include "issue/catalogue.h"
#include "issue/issue_settings.h"
#include "platform/codepage.h"
#include "tests/reader/reader_test.h"

namespace {

// The issue's lines at the top of the menu, the index and the article pages.
const std::vector<std::string> kTopLines = {
    "NUMER 1                  LIPIEC / SIERPIEŃ 1994",
    "KWADRYNA",
    "KURSORY : poruszanie się po magu",
    "MAGAZINE",
    "ENTER   : wybór działu",
};

TEST_F(ReaderTest, ArticlePageWordsAreItsHeaderLinesAndPageNumbers) {
  WriteArticle("10.txt", NumberedLines("linia", 45));
  Run("1 Enter Right text:page Esc Esc Esc");
  const issue::CatalogueArticle& article = issue::CatalogueSectionNumber(1).articles[0];
  std::vector<std::string> expected = kTopLines;
  expected.push_back(codepage::MazoviaToUtf8(article.title.View()));
  expected.push_back(codepage::MazoviaToUtf8(article.author.View()));
  for (int n = 21; n <= 40; ++n) expected.push_back("linia " + std::to_string(n));
  expected.push_back("2");
  expected.push_back(codepage::MazoviaToUtf8(issue::kPublisherCredit));
  expected.push_back("3");
  EXPECT_EQ(Words("page"), expected);
}

TEST_F(ReaderTest, TextScreenWordsAreItsRowsThatHoldAnything) {
  RemoveFile("trip.chr");
  testing::internal::CaptureStderr();
  Run("snap:trouble text:words Enter");
  testing::internal::GetCapturedStderr();
  std::vector<std::string> rows = TextSnap("trouble");
  std::erase(rows, "");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(Words("words"), rows);
}

}  // namespace
