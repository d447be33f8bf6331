// The reader's screens as words: what text:NAME writes for them.
#include <algorithm>

#include "issue/catalogue.h"
#include "issue/issue_settings.h"
#include "platform/code_page.h"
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

std::string Utf8(std::string_view mazovia) {
  return code_page::MazoviaToUtf8(mazovia);
}

// Each tile is said by its section's name and editor.
std::vector<std::string> TileNames() {
  return {"SOFTWARE, " + Utf8(issue::kEditorOfSection1),
          "ROZRYWKA, " + Utf8(issue::kEditorOfSection2),
          "PUBLICYSTYKA, CZYTELNICY",
          "OD REDAKCJI, NACZELNY",
          "POZDROWIENIA, ZESPÓŁ REDAKCYJNY",
          "POMOC, " + Utf8(issue::kCoderHandle)};
}

TEST_F(ReaderTest, MenuWordsAreTheIssueLinesAndTheTilesInReadingOrder) {
  Run("text:menu Esc");
  const std::vector<std::string> tiles = TileNames();
  std::vector<std::string> expected = kTopLines;
  expected.push_back(Utf8(issue::kMenuAddressLine));
  expected.insert(expected.end(), tiles.begin(), tiles.begin() + 3);
  expected.insert(expected.end(),
                  {Utf8(issue::kEditorOfSection1), Utf8(issue::kEditorOfSection2), "CZYTELNICY"});
  expected.push_back(tiles[3]);
  expected.push_back(tiles[4]);
  expected.push_back("> " + tiles[5]);
  expected.insert(expected.end(), {"NACZELNY", "ZESPÓŁ REDAKCYJNY", Utf8(issue::kCoderHandle)});
  expected.push_back(Utf8(issue::kPublisherCredit));
  EXPECT_EQ(Words("menu"), expected);
}

TEST_F(ReaderTest, MenuWordsMarkTheSelectedTile) {
  const struct {
    const char* keys;
    int tile;
  } cases[] = {{"Right", 6}, {"Left", 5}, {"Up", 3}, {"Up Left Left", 1}, {"Up Right", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Run(std::string(c.keys) + " text:menu Esc Esc");
    std::vector<std::string> marked;
    for (const std::string& line : Words("menu"))
      if (line.starts_with("> ")) marked.push_back(line.substr(2));
    EXPECT_EQ(marked, std::vector<std::string>{TileNames()[c.tile - 1]});
  }
}

TEST_F(ReaderTest, ArticlePageWordsAreItsHeaderLinesAndPageNumbers) {
  WriteArticle("10.txt", NumberedLines("linia", 45));
  Run("1 Enter Right text:page Esc Esc Esc");
  const issue::CatalogueArticle& article = issue::CatalogueSectionNumber(1).articles[0];
  std::vector<std::string> expected = kTopLines;
  expected.push_back(code_page::MazoviaToUtf8(article.title.View()));
  expected.push_back(code_page::MazoviaToUtf8(article.author.View()));
  for (int n = 21; n <= 40; ++n) expected.push_back("linia " + std::to_string(n));
  expected.push_back("2");
  expected.push_back(code_page::MazoviaToUtf8(issue::kPublisherCredit));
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
