// The help and greetings screens: drawn once, left by Esc only.
#include "issue/issue_settings.h"
#include "kit/polish_text.h"
#include "platform/code_page.h"
#include "platform/graph.h"
#include "tests/reader/reader_test.h"

namespace {

class ScreensTest : public ReaderTest {
 protected:
  int TextRowDiff(const Picture& shot, Area area, int x, int y, int colour, std::string_view text) const {
    return DifferencesFromRedrawn(shot, area, [&] {
      SetTextStyle(kDefaultFont, 0, 0);
      SetTextJustify(kLeftText, kTopText);
      DrawPolishText(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                     static_cast<std::int16_t>(colour), text);
    });
  }
};

TEST_F(ScreensTest, HelpScreenWaitsForEsc) {
  const HeadlessRun run = Run("6 snap:help Enter Up 1 Left snap:still Esc snap:menu Esc");
  EXPECT_EQ(run.exitCode, 0);
  const Picture help = Snap("help");
  EXPECT_EQ(DifferencesFromRedrawn(help, {22, 78, 610, 94},
                                   [] {
                                     SetColor(15);
                                     SetTextJustify(kLeftText, kTopText);
                                     OutTextXY(300, 84, "POMOC");
                                   }),
            0);
  EXPECT_EQ(help.At(50, 162), 0);  // the middle frame is pressed in
  EXPECT_EQ(help.At(50, 122), 9);  // the outer two raised
  EXPECT_EQ(TextRowDiff(help, {51, 185, 589, 192}, 65, 185, 8, MAZOVIA("W menu głównym:")), 0);
  EXPECT_EQ(TextRowDiff(help, {51, 355, 589, 362}, 65, 355, 14,
                        MAZOVIA("    klawisze 1 do 0    : szybka zmiana stron od 1 do 10")),
            0);
  EXPECT_EQ(TextRowDiff(help, {51, 411, 589, 418}, 136, 411, 10,
                        MAZOVIA("to naciśnij ESC aby powrocić do menu głównego.")),
            0);
  EXPECT_EQ(DifferingPixels(help, Snap("still"), kWholeScreen), 0);
  EXPECT_EQ(SelectedTile(Snap("menu")), 6);
  EXPECT_TRUE(run.Tones().empty());
}

TEST_F(ScreensTest, GreetingsScreenWaitsForEsc) {
  const HeadlessRun run = Run("5 snap:greetings Enter Down 5 snap:still Esc snap:menu Esc");
  EXPECT_EQ(run.exitCode, 0);
  const Picture greetings = Snap("greetings");
  EXPECT_EQ(IndexHeaderDiff(greetings, "POZDROWIENIA"), 0);
  std::string gretz = std::string(issue::kGreetedName14.View()) + " GRETZ TO:";
  EXPECT_EQ(TextRowDiff(greetings, {101, 336, 429, 343}, 208, 336, 15, gretz), 0);
  std::string pair =
      std::string(issue::kGreetedName15.View()) + " I " + std::string(issue::kGreetedName16.View());
  EXPECT_EQ(TextRowDiff(greetings, {101, 382, 429, 389}, 168, 382, 8, pair), 0);
  EXPECT_EQ(TextRowDiff(greetings, {276, 250, 360, 257}, 292, 250, 15, MAZOVIA("<══╩══>")), 0);
  EXPECT_EQ(greetings.At(230, 120), 0);  // the drawing's black inner edge
  EXPECT_EQ(DifferingPixels(greetings, Snap("still"), kWholeScreen), 0);
  EXPECT_EQ(SelectedTile(Snap("menu")), 5);
}

TEST_F(ScreensTest, HiddenSectionReplacesTheHelpScreen) {
  Run("6 snap:hidden Esc Esc", {"6971400"});
  EXPECT_EQ(IndexHeaderDiff(Snap("hidden"), "HIDDEN PART"), 0);
}

}  // namespace
