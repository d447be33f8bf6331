// The reader's screens as words: what text:NAME writes for them.
#include <algorithm>

#include "issue/catalogue.h"
#include "issue/issue_settings.h"
#include "platform/code_page.h"
#include "tests/reader/reader_test.h"

namespace {

// The issue's settings are held in Mazovia, while the words are compared as UTF-8 like the
// literals here.
std::string Utf8(std::string_view mazovia) {
  return code_page::MazoviaToUtf8(mazovia);
}

// The frame's fixed parts of every screen, the header bar's line where it
// belongs, read after the screen's own words.
std::vector<std::string> FixedLines(const std::vector<std::string>& header_bar,
                                    const std::string& page = "") {
  // The order is the header bar, five frame lines, the page line if there is one, and the credit.
  // For an article page that gives title, author, the five lines, "strona 2 z 3", credit.
  std::vector<std::string> lines = header_bar;
  lines.insert(lines.end(), {"KWADRYNA", "MAGAZINE", "NUMER 1                  LIPIEC / SIERPIEŃ 1994",
                             "KURSORY : poruszanie się po magu", "ENTER   : wybór działu"});
  if (!page.empty()) lines.push_back(page);
  lines.push_back(Utf8(issue::kPublisherCredit));
  return lines;
}

// The empty string stands for the paragraph break between the screen's own words and the frame's.
std::vector<std::string> Joined(std::vector<std::string> main, const std::vector<std::string>& fixed) {
  main.push_back("");
  main.insert(main.end(), fixed.begin(), fixed.end());
  return main;
}

// Each tile is said by its section's name and editor.
std::vector<std::string> TileNames() {
  // In tile order from 1, so tile n is element n - 1.
  return {"SOFTWARE, " + Utf8(issue::kEditorOfSection1),
          "ROZRYWKA, " + Utf8(issue::kEditorOfSection2),
          "PUBLICYSTYKA, CZYTELNICY",
          "OD REDAKCJI, NACZELNY",
          "POZDROWIENIA, ZESPÓŁ REDAKCYJNY",
          "POMOC, " + Utf8(issue::kCoderHandle)};
}

TEST_F(ReaderTest, MenuWordsAreItsTilesOnceEachThenTheFixedParts) {
  Run("text:menu Esc");
  std::vector<std::string> tiles = TileNames();
  // The menu opens on tile 6, and the selected tile's line starts with "> ".
  tiles[5] = "> " + tiles[5];
  // The magazine's name first: it is the menu's title.
  std::vector<std::string> fixed = FixedLines({});
  // The address line comes between the five frame lines and the credit. The 5 counts those lines,
  // so it has to change with the list in FixedLines.
  fixed.insert(fixed.begin() + 5, Utf8(issue::kMenuAddressLine));
  EXPECT_EQ(Words("menu"), Joined(tiles, fixed));
}

TEST_F(ReaderTest, MenuWordsMarkTheSelectedTile) {
  const struct {
    const char* keys;
    int tile;
  } cases[] = {{"Right", 6}, {"Left", 5}, {"Up", 3}, {"Up Left Left", 1}, {"Up Right", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Run(std::string(c.keys) + " text:menu Esc Esc");
    // Collecting every marked line, not just looking for the expected one, makes the test fail
    // when no tile is marked and also when two are.
    std::vector<std::string> marked;
    for (const std::string& line : Words("menu"))
      if (line.starts_with("> ")) marked.push_back(line.substr(2));
    EXPECT_EQ(marked, std::vector<std::string>{TileNames()[c.tile - 1]});
  }
}

TEST_F(ReaderTest, ArticlePageWordsAreItsLinesWithTheirParagraphBreaksThenTheFixedParts) {
  // Every sixth line empty; the second page holds three of them.
  std::vector<std::string> lines = NumberedLines("linia", 45);
  for (std::size_t n = 6; n <= lines.size(); n += 6) lines[n - 1] = "";
  // The name is the section's number followed by the article's row from 0: section 1, row 0.
  WriteArticle("10.txt", lines);
  Run("1 Enter Right text:page Esc Esc Esc");
  const issue::CatalogueArticle& article = issue::CatalogueSectionNumber(1).articles[0];
  std::vector<std::string> main;
  for (int n = 21; n <= 40; ++n) main.push_back(n % 6 == 0 ? "" : "linia " + std::to_string(n));
  EXPECT_EQ(Words("page"), Joined(main, FixedLines({Utf8(article.title.View()), Utf8(article.author.View())},
                                                   "strona 2 z 3")));
}

TEST_F(ReaderTest, GreetingsWordsAreTheSentenceThenEachColumnThenTheBox) {
  Run("5 text:greetings Esc Esc");
  // Name 14 is expected twice, once as the last entry of the columns and once at the start of the
  // box, whose separate rows are read as one line.
  const std::vector<std::string> main = {
      "POZDROWIENIA",
      "Redakcja KWADRYNA pozdrawia następujące osoby",
      "Vortan (Amiga section)",
      Utf8(issue::kGreetedName1),
      Utf8(issue::kGreetedName2),
      Utf8(issue::kGreetedName3),
      Utf8(issue::kGreetedName4),
      Utf8(issue::kGreetedName5),
      Utf8(issue::kGreetedName6),
      Utf8(issue::kGreetedName7),
      Utf8(issue::kGreetedName8),
      Utf8(issue::kGreetedName9),
      Utf8(issue::kGreetedName10),
      Utf8(issue::kGreetedName11),
      Utf8(issue::kGreetedName12),
      Utf8(issue::kGreetedName13),
      Utf8(issue::kGreetedName14),
      Utf8(issue::kGreetedName14) + " GRETZ TO: Vortan PC & AMIGA oraz dla " + Utf8(issue::kGreetedName15) +
          " I " + Utf8(issue::kGreetedName16),
      "Naciśnij ESC aby powrocić do menu głównego.",
  };
  EXPECT_EQ(Words("greetings"), Joined(main, FixedLines({})));
}

TEST_F(ReaderTest, TextScreenWordsAreItsRowsThatHoldAnything) {
  // Without this font file the reader stops at its text screen, which gives the test a screen of
  // plain rows.
  RemoveFile("trip.chr");
  // Keeps the reader's line about the missing file out of the test's output.
  testing::internal::CaptureStderr();
  Run("snap:trouble text:words Enter");
  testing::internal::GetCapturedStderr();
  std::vector<std::string> rows = TextSnap("trouble");
  std::erase(rows, "");
  // If the snapshot had no rows with text, two empty lists would compare equal and the test would
  // prove nothing.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(Words("words"), rows);
}

}  // namespace
