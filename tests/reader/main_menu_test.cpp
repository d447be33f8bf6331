// The main menu: moving the selection, opening sections, coming back.
#include "platform/code_page.h"
#include "tests/reader/reader_test.h"

namespace {

constexpr const char* kSectionNames[] = {"SOFTWARE",    "ROZRYWKA",     "PUBLICYSTYKA",
                                         "OD REDAKCJI", "POZDROWIENIA", "POMOC"};

struct MoveCase {
  const char* keys;
  int selected;
};

class MenuMoveTest : public ReaderTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MenuMoveTest, SelectsTheExpectedTile) {
  const HeadlessRun run = Run(std::string(GetParam().keys) + " snap:menu Esc");
  EXPECT_EQ(run.exitCode, 0);
  const Picture menu = Snap("menu");
  const int selected = GetParam().selected;
  EXPECT_EQ(SelectedTile(menu), selected);
  EXPECT_EQ(TileCaptionDiff(menu, selected, kSectionNames[selected - 1], true), 0);
  EXPECT_TRUE(run.Tones().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuMoveTest,
                         ::testing::Values(MoveCase{"", 6}, MoveCase{"Down", 6}, MoveCase{"Right", 6},
                                           MoveCase{"Up", 3}, MoveCase{"Up Up", 3}, MoveCase{"Left", 5},
                                           MoveCase{"Up Left Left Left", 1}, MoveCase{"Up Right", 4},
                                           MoveCase{"Left Left Left", 3}, MoveCase{"Up Left Left Down", 4},
                                           MoveCase{"H", 3}, MoveCase{"K", 5}, MoveCase{"Up Left M", 3},
                                           MoveCase{"Up P", 6}, MoveCase{"h k", 6},
                                           MoveCase{"7 8 9 a Tab Home", 6}, MoveCase{"{Left Left Left}", 5},
                                           MoveCase{"{Up Left Left}", 5}));

struct OpenCase {
  const char* keys;
  const char* header;  // the section index's or greetings screen's heading
};

class MenuOpenTest : public ReaderTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(MenuOpenTest, OpensTheSectionAndComesBackToItsTile) {
  const HeadlessRun run = Run(std::string(GetParam().keys) + " snap:open Esc snap:menu Esc");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(IndexHeaderDiff(Snap("open"), GetParam().header), 0);
  const Picture menu = Snap("menu");
  const int tile = SelectedTile(menu);
  EXPECT_NE(tile, 0);
  EXPECT_EQ(TileCaptionDiff(menu, tile, GetParam().header, true), 0);
  EXPECT_FALSE(run.Has("script-spent"));  // the last Esc ended the menu
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuOpenTest,
    ::testing::Values(OpenCase{"3", "PUBLICYSTYKA"}, OpenCase{"1", "SOFTWARE"}, OpenCase{"2", "ROZRYWKA"},
                      OpenCase{"4", "OD REDAKCJI"}, OpenCase{"5", "POZDROWIENIA"},
                      OpenCase{"Up Enter", "PUBLICYSTYKA"}, OpenCase{"Up 0", "PUBLICYSTYKA"},
                      OpenCase{"Up Ins", "PUBLICYSTYKA"}, OpenCase{"Up R", "PUBLICYSTYKA"},
                      OpenCase{"Left {1 4}", "OD REDAKCJI"}));

TEST_F(ReaderTest, SectionReopensOnItsFirstArticle) {
  Run("1 Enter Down Esc snap:moved Esc 1 snap:reopened Esc Esc");
  EXPECT_EQ(HighlightedIndexRow(Snap("moved")), 1);
  EXPECT_EQ(HighlightedIndexRow(Snap("reopened")), 0);
}

TEST_F(ReaderTest, MenuRedrawnAfterASectionMatchesTheFirstDrawing) {
  Run("Up snap:before 3 Esc snap:after Esc");
  EXPECT_EQ(DifferingPixels(Snap("before"), Snap("after"), {0, 0, 639, 479}), 0);
}

}  // namespace
