// The section index: the highlight's moves and wraps, digits, page keys.
#include "issue/issue_settings.h"
#include "platform/code_page.h"
#include "tests/reader/reader_test.h"

namespace {

struct IndexCase {
  const char* keys;  // typed in section 1's index (six articles)
  int row;
  std::vector<Tone> tones;
};

class IndexKeysTest : public ReaderTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(IndexKeysTest, MovesTheHighlight) {
  const HeadlessRun run = Run(std::string("1 ") + GetParam().keys + " snap:index Esc Esc");
  EXPECT_EQ(run.exitCode, 0);
  const Picture index = Snap("index");
  EXPECT_EQ(HighlightedIndexRow(index), GetParam().row);
  EXPECT_EQ(run.Tones(), GetParam().tones);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, IndexKeysTest,
    ::testing::Values(IndexCase{"", 0, {}}, IndexCase{"Down Down", 2, {{350, 10}, {350, 10}}},
                      IndexCase{"Up", 5, {{450, 10}}},  // wraps to the page's last row
                      IndexCase{"Down*6", 0, std::vector<Tone>(6, {350, 10})},
                      IndexCase{"P P H", 1, {{350, 10}, {350, 10}, {450, 10}}}, IndexCase{"3", 2, {}},
                      IndexCase{"6", 5, {}}, IndexCase{"Down 7", 0, {{350, 10}}},  // past the last row
                      IndexCase{"9", 0, {}},
                      IndexCase{"Down Down PgDn", 2, {{350, 10}, {350, 10}, {250, 10}}},
                      IndexCase{"Down Left", 1, {{350, 10}, {250, 10}}},
                      IndexCase{"Down PgUp Right", 1, {{350, 10}, {300, 10}, {300, 10}}},
                      IndexCase{"{Down Down Down}", 1, {{350, 10}}}, IndexCase{"{4 Up}", 5, {{450, 10}}},
                      IndexCase{"a Home End Tab", 0, {}}));

TEST_F(ReaderTest, IndexListsEveryArticleOfTheSection) {
  Run("4 snap:index Esc Esc");
  const Picture index = Snap("index");
  EXPECT_EQ(IndexHeaderDiff(index, "OD REDAKCJI"), 0);
  EXPECT_EQ(
      IndexRowDiff(index, 0, MAZOVIA("Nasze narodziny - przedstawiamy się po raz drugi"), "Redakcja", true),
      0);
  EXPECT_EQ(IndexRowDiff(index, 11, "Messages", issue::kPenName3, false), 0);
  EXPECT_EQ(IndexRowDiff(index, 12, "Messages", issue::kPenName2, false), 0);
  EXPECT_EQ(IndexRowDiff(index, 13, "Grettings", "VORTAN Amiga", false), 0);
}

TEST_F(ReaderTest, GenitiveTitleAndRunsOfSpacesAreKept) {
  Run("2 7 snap:index Esc 1 3 snap:software Esc Esc");
  EXPECT_EQ(IndexRowDiff(Snap("index"), 6, MAZOVIA("Warto to mieć    - co dobrze idzie u Jeżyka"),
                         issue::kPenName6, true),
            0);
  EXPECT_EQ(IndexRowDiff(Snap("software"), 2, "XLEDIT  - prosty edytor wykorzystywany w KW", issue::kPenName2,
                         true),
            0);
}

class IndexOpenTest : public ReaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IndexOpenTest, OpensTheCurrentArticle) {
  WriteArticle("12.txt", {"tekst"});
  Run(std::string("1 Down Down ") + GetParam() + " snap:article Esc Esc Esc");
  EXPECT_EQ(
      ArticleHeaderDiff(Snap("article"), "XLEDIT  - prosty edytor wykorzystywany w KW", issue::kPenName2), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, IndexOpenTest, ::testing::Values("Enter", "0", "Ins", "R"));

}  // namespace
