// The screen's words: what the library's drawing keeps, forgets and says.
#include "platform/screen_words.h"

#include <string>

#include "platform/code_page.h"
#include "platform/dos_keys.h"
#include "platform/pointer_areas.h"
#include "platform/screen_parts.h"
#include "tests/graph/graph_test_support.h"

namespace {

// Pointer areas are forgotten on both sides of a test, so none leak in from an earlier test or out
// to a later one. With left and top justification the coordinates given to OutTextXY are the
// text's top left corner, which the positions below rely on.
class ScreenWordsTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    ForgetPointerAreas();
    SetTextJustify(kLeftText, kTopText);
  }
  void TearDown() override {
    ForgetPointerAreas();
    GraphTest::TearDown();
  }
};

// "lewy Łuk" starts one pixel lower than "right" yet comes first, so texts at nearly the same
// height count as one row and are ordered by x. The spaces around "top" are dropped.
TEST_F(ScreenWordsTest, TextsComeTopToBottomAndLeftToRightInUtf8) {
  OutTextXY(300, 100, "right");
  OutTextXY(20, 300, MAZOVIA("niżej"));
  OutTextXY(20, 101, MAZOVIA("lewy Łuk"));
  OutTextXY(20, 10, "   top   ");
  EXPECT_EQ(ScreenWordsText(), "top\nlewy Łuk\nright\nniżej\n");
}

TEST_F(ScreenWordsTest, DrawingOverATextForgetsItAndDrawingBesideItDoesNot) {
  struct Case {
    const char* what;
    void (*draw)();
    const char* words;
  };
  // In the 8×8 font "above" covers x 40 to 79 and y 100 to 107. A line at y 104 therefore crosses
  // it, one at y 99 just misses it, and the pixel at (45, 107) hits its lowest row. Blank text
  // leaves the old words standing.
  const Case cases[] = {
      {"a line across", [] { Line(0, 104, 639, 104); }, "below\n"},
      {"a line beside", [] { Line(0, 99, 639, 99); }, "above\nbelow\n"},
      {"a pixel in it", [] { PutPixel(45, 107, 2); }, "below\n"},
      {"a text over it", [] { OutTextXY(44, 100, "new"); }, "new\nbelow\n"},
      {"a blank text over it", [] { OutTextXY(40, 100, "     "); }, "above\nbelow\n"},
      {"a text off the screen", [] { OutTextXY(-400, 100, "gone"); }, "above\nbelow\n"},
      {"a stroked text over it",
       [] {
         SetTextStyle(kTriplexFont, 0, 1);
         OutTextXY(40, 95, "BIG");
       },
       "BIG\nbelow\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting graphics again drops the words of the case before, so each case begins with just
    // "above" and "below".
    ASSERT_EQ(StartGraphics(KW_DISK_DIR), 0);
    SetTextJustify(kLeftText, kTopText);
    OutTextXY(40, 100, "above");
    OutTextXY(40, 200, "below");
    c.draw();
    EXPECT_EQ(ScreenWordsText(), c.words);
    SetTextStyle(kDefaultFont, 0, 0);
  }
}

TEST_F(ScreenWordsTest, AnewGraphicsModeHasNoWords) {
  OutTextXY(40, 100, "old");
  ASSERT_EQ(StartGraphics(KW_DISK_DIR), 0);
  EXPECT_EQ(ScreenWordsText(), "");
}

// The first area holds both "A" and "1", and its name replaces the two with a single line. The
// second has no name, so its own text "B" is shown. "plain" lies in neither area and stays as
// drawn.
TEST_F(ScreenWordsTest, AreasNameTheirTextsAndMarkTheSelectedOne) {
  OutTextXY(40, 100, "A");
  OutTextXY(40, 120, "1");
  OutTextXY(300, 100, "B");
  OutTextXY(40, 300, "plain");
  PointerArea areas[2];
  areas[0] = {.left = 30, .top = 90, .right = 200, .bottom = 140};
  // 17 characters and the terminating zero.
  std::copy_n("Section A, by Ann", 18, areas[0].name);
  areas[1] = {.left = 290, .top = 90, .right = 400, .bottom = 140, .selected = true};
  DeclarePointerAreas(areas);
  EXPECT_EQ(ScreenWordsText(), "Section A, by Ann\n> B\nplain\n");
  // Only the areas are declared again, nothing is redrawn: the mark moves while the texts stay.
  areas[0].selected = true;
  areas[1].selected = false;
  DeclarePointerAreas(areas);
  EXPECT_EQ(ScreenWordsText(), "> Section A, by Ann\nB\nplain\n");
}

// The action area covers both lines of text, but its name goes to the controls and does not
// replace them.
TEST_F(ScreenWordsTest, AnActionIsAControlBesideItsTextsAndPartsSplitTheWords) {
  OutTextXY(40, 20, "mast");
  OutTextXY(40, 120, "line one");
  OutTextXY(40, 152, "line three");
  PointerArea areas[2];
  areas[0] = {.left = 0, .top = 100, .right = 319, .bottom = 479, .keyCount = 1, .action = true};
  areas[0].keys[0] = ExtendedKey(kScanLeft);
  std::copy_n("poprzednia strona", 18, areas[0].name);
  areas[1] = {.left = 0, .top = 0, .right = 639, .bottom = 99, .selected = true};
  DeclarePointerAreas(areas);
  // The lines part has a pitch of 16. The texts at y 120 and 152 are 32 apart, two rows, so the
  // unused row at 136 comes out as an empty line.
  const ScreenPart parts[] = {{0, 120, 639, 479, PartRole::Lines, false, 16},
                              {0, 0, 639, 99, PartRole::Fixed, true}};
  DeclareScreenParts(parts);
  const ScreenWords words = CurrentScreenWords();
  EXPECT_EQ(words.main, "line one\n\nline three\n");
  EXPECT_EQ(words.fixed, "> mast\n");
  EXPECT_EQ(words.title, "mast");
  EXPECT_EQ(words.current, "mast");
  // The whole text is the main words, an empty line, then the fixed words, although the fixed part
  // is higher on the screen.
  EXPECT_EQ(ScreenWordsText(), "line one\n\nline three\n\n> mast\n");
  // Only an area with keys is a control.
  ASSERT_EQ(words.controls.size(), 1u);
  EXPECT_EQ(words.controls[0].name, "poprzednia strona");
  ASSERT_EQ(words.controls[0].keys.size(), 1u);
  EXPECT_EQ(words.controls[0].keys[0].scan, kScanLeft);
  EXPECT_FALSE(words.controls[0].selected);
  ASSERT_EQ(StartGraphics(KW_DISK_DIR), 0);
  EXPECT_TRUE(CurrentScreenParts().empty());
}

}  // namespace
