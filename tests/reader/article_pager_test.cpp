// The article pager: page turns, digit jumps, moves between articles, edges.
#include "issue/issue_settings.h"
#include "platform/code_page.h"
#include "tests/reader/reader_test.h"

namespace {

std::string LineText(int n) {
  return "linia " + std::to_string(n);
}

struct PagerCase {
  const char* keys;  // typed in the pager on section 1's first article (45 lines)
  int page;
  int pageCount;
  std::vector<Tone> tones;
};

class PagerKeysTest : public ReaderTest, public ::testing::WithParamInterface<PagerCase> {};

TEST_P(PagerKeysTest, ShowsTheExpectedPage) {
  WriteArticle("10.txt", NumberedLines("linia", 45));
  const PagerCase& c = GetParam();
  const HeadlessRun run = Run(std::string("1 Enter ") + c.keys + " snap:page Esc Esc Esc");
  EXPECT_EQ(run.exitCode, 0);
  const Picture page = Snap("page");
  EXPECT_EQ(PageBoxesDiff(page, c.page, c.pageCount), 0);
  EXPECT_EQ(ArticleLineDiff(page, 0, 16, LineText((c.page - 1) * 20 + 1)), 0);
  EXPECT_EQ(ArticleLineDiff(page, 5, 16, c.page == 3 ? "" : LineText((c.page - 1) * 20 + 6)), 0);
  EXPECT_EQ(run.Tones(), c.tones);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PagerKeysTest,
    ::testing::Values(PagerCase{"", 1, 3, {}}, PagerCase{"Right", 2, 3, {{450, 10}}},
                      PagerCase{"Right Right Right", 3, 3, std::vector<Tone>(3, {450, 10})},
                      PagerCase{"Left", 1, 3, {{350, 10}}},
                      PagerCase{"Right Left", 1, 3, {{450, 10}, {350, 10}}},
                      PagerCase{"3", 3, 3, {{370, 10}}}, PagerCase{"3 3", 3, 3, {{370, 10}}},
                      PagerCase{"1", 1, 3, {}}, PagerCase{"4 9 0", 1, 3, {}},
                      PagerCase{"2 1", 1, 3, {{370, 10}, {370, 10}}}, PagerCase{"Up", 1, 3, {{570, 10}}},
                      PagerCase{"M K M", 2, 3, std::vector<Tone>{{450, 10}, {350, 10}, {450, 10}}},
                      PagerCase{"Enter a Tab Home PgDn", 1, 3, {}},
                      PagerCase{"{Right Right}", 2, 3, {{450, 10}}}, PagerCase{"{3 Enter}", 1, 3, {}}));

TEST_F(ReaderTest, MovesBetweenArticlesOpenOnTheirFirstPage) {
  WriteArticle("10.txt", NumberedLines("pierwszy", 45));
  WriteArticle("11.txt", NumberedLines("drugi", 30));
  const HeadlessRun run =
      Run("1 Enter Right Right Down snap:second Right Up snap:first Esc snap:index Esc Esc");
  const Picture second = Snap("second");
  EXPECT_EQ(ArticleHeaderDiff(second, "SHAREWARE - drugie spojrzenie", issue::kPenName2), 0);
  EXPECT_EQ(PageBoxesDiff(second, 1, 2), 0);
  EXPECT_EQ(ArticleLineDiff(second, 0, 16, "drugi 1"), 0);
  const Picture first = Snap("first");
  EXPECT_EQ(ArticleHeaderDiff(first, "DOS 6.2", issue::kPenName1), 0);
  EXPECT_EQ(PageBoxesDiff(first, 1, 3), 0);
  EXPECT_EQ(HighlightedIndexRow(Snap("index")), 0);
  const std::vector<Tone> expected = {{450, 10}, {450, 10}, {650, 10}, {450, 10}, {570, 10}};
  EXPECT_EQ(run.Tones(), expected);
}

TEST_F(ReaderTest, LastArticleStaysOnDown) {
  WriteArticle("15.txt", NumberedLines("ostatni", 30));
  const HeadlessRun run = Run("1 Up Enter Right Down snap:last Esc snap:index Esc Esc");
  const Picture last = Snap("last");
  EXPECT_EQ(ArticleHeaderDiff(last, MAZOVIA("Zawsze do przodu  - co nowego na pirackim rynku"), "Readkcja"),
            0);
  EXPECT_EQ(PageBoxesDiff(last, 2, 2), 0);  // the page stays too
  EXPECT_EQ(HighlightedIndexRow(Snap("index")), 5);
  EXPECT_EQ(run.Tones(), (std::vector<Tone>{{450, 10}, {450, 10}, {650, 10}}));
}

TEST_F(ReaderTest, ZeroReachesPageTenOnlyInLongArticles) {
  WriteArticle("10.txt", NumberedLines("linia", 181));
  WriteArticle("11.txt", NumberedLines("linia", 180));
  Run("1 Enter 0 snap:long Down 0 snap:short Esc Esc Esc");
  EXPECT_EQ(PageBoxesDiff(Snap("long"), 10, 10), 0);
  EXPECT_EQ(ArticleLineDiff(Snap("long"), 0, 16, "linia 181"), 0);
  EXPECT_EQ(PageBoxesDiff(Snap("short"), 1, 9), 0);
}

// The tenth article of section 4 is set closer on pages 2, 4, 6, 8, 9 and on.
TEST_F(ReaderTest, TenthArticleOfSectionFourHasTwelvePixelPitch) {
  WriteArticle("49.txt", NumberedLines("linia", 240));
  WriteArticle("48.txt", NumberedLines("linia", 240));
  Run("4 Down*9 Enter snap:p1 2 snap:p2 3 snap:p3 8 snap:p8 9 snap:p9 0 snap:p10 Up 2 snap:other Esc Esc "
      "Esc");
  const struct {
    const char* snap;
    int page;
    int pitch;
  } cases[] = {{"p1", 1, 16}, {"p2", 2, 12},   {"p3", 3, 16},   {"p8", 8, 12},
               {"p9", 9, 12}, {"p10", 10, 12}, {"other", 2, 16}};
  for (const auto& c : cases) {
    const Picture shot = Snap(c.snap);
    EXPECT_EQ(PageBoxesDiff(shot, c.page, 12), 0) << c.snap;
    for (int k : {0, 1, 19})
      EXPECT_EQ(ArticleLineDiff(shot, k, c.pitch, LineText((c.page - 1) * 20 + k + 1)), 0)
          << c.snap << " line " << k;
  }
}

}  // namespace
