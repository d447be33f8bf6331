// The path a reader takes: menu, section 1, its first article, page 2, the
// next article, back to the index and the menu, and out.
#include "issue/issue_settings.h"
#include "platform/code_page.h"
#include "tests/reader/reader_test.h"

namespace {

constexpr auto kFirstLine = MAZOVIA("Pierwszy artykuł, linia");
constexpr auto kSecondLine = MAZOVIA("Drugi artykuł, linia");

TEST_F(ReaderTest, TypicalRequest) {
  WriteArticle("10.txt", NumberedLines(kFirstLine.View(), 45));
  WriteArticle("11.txt", NumberedLines(kSecondLine.View(), 5));
  const HeadlessRun run = Run(
      "snap:menu Up Left Left snap:tile1 Enter snap:index Enter snap:page1 Right snap:page2 Down snap:next "
      "Esc snap:back Esc snap:menu_again Esc");
  EXPECT_EQ(run.exitCode, 0);

  const Picture menu = Snap("menu");
  EXPECT_EQ(SelectedTile(menu), 6);
  EXPECT_EQ(TileCaptionDiff(menu, 6, "POMOC", true), 0);
  EXPECT_EQ(TileCaptionDiff(menu, 1, "SOFTWARE", false), 0);
  EXPECT_EQ(TileCaptionDiff(menu, 5, "POZDROWIENIA", false), 0);

  const Picture tile1 = Snap("tile1");
  EXPECT_EQ(SelectedTile(tile1), 1);
  EXPECT_EQ(TileCaptionDiff(tile1, 1, "SOFTWARE", true), 0);
  EXPECT_EQ(TileCaptionDiff(tile1, 6, "POMOC", false), 0);

  const Picture index = Snap("index");
  EXPECT_EQ(IndexHeaderDiff(index, "SOFTWARE"), 0);
  EXPECT_EQ(HighlightedIndexRow(index), 0);
  EXPECT_EQ(IndexRowDiff(index, 0, "DOS 6.2", issue::kPenName1, true), 0);
  EXPECT_EQ(IndexRowDiff(index, 1, "SHAREWARE - drugie spojrzenie", issue::kPenName2, false), 0);

  const Picture page1 = Snap("page1");
  EXPECT_EQ(ArticleHeaderDiff(page1, "DOS 6.2", issue::kPenName1), 0);
  EXPECT_EQ(PageBoxesDiff(page1, 1, 3), 0);
  EXPECT_EQ(ArticleLineDiff(page1, 0, 16, std::string(kFirstLine.View()) + " 1"), 0);
  EXPECT_EQ(ArticleLineDiff(page1, 19, 16, std::string(kFirstLine.View()) + " 20"), 0);

  const Picture page2 = Snap("page2");
  EXPECT_EQ(PageBoxesDiff(page2, 2, 3), 0);
  EXPECT_EQ(ArticleLineDiff(page2, 0, 16, std::string(kFirstLine.View()) + " 21"), 0);

  const Picture next = Snap("next");
  EXPECT_EQ(ArticleHeaderDiff(next, "SHAREWARE - drugie spojrzenie", issue::kPenName2), 0);
  EXPECT_EQ(PageBoxesDiff(next, 1, 1), 0);
  EXPECT_EQ(ArticleLineDiff(next, 0, 16, std::string(kSecondLine.View()) + " 1"), 0);
  EXPECT_EQ(ArticleLineDiff(next, 5, 16, ""), 0);

  const Picture back = Snap("back");
  EXPECT_EQ(HighlightedIndexRow(back), 1);
  EXPECT_EQ(IndexRowDiff(back, 1, "SHAREWARE - drugie spojrzenie", issue::kPenName2, true), 0);
  EXPECT_EQ(IndexRowDiff(back, 0, "DOS 6.2", issue::kPenName1, false), 0);

  EXPECT_EQ(SelectedTile(Snap("menu_again")), 1);

  const std::vector<Tone> expected = {{450, 10}, {650, 10}};
  EXPECT_EQ(run.Tones(), expected);
  EXPECT_TRUE(run.Has("graphics off"));
  EXPECT_TRUE(run.Has("exit 0"));
  EXPECT_FALSE(run.Has("script-spent"));
  EXPECT_EQ(FinalText(), std::vector<std::string>(25));  // an empty screen
}

}  // namespace
