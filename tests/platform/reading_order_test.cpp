// The words read by the screen's parts: main content first, the fixed parts
// after, columns as columns, an empty row as a paragraph break.
#include "platform/words/reading_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text of the 8×8 font at (x, y).
PlacedWords At(int x, int y, std::string utf8, bool selected = false) {
  // Both edges of a box are inclusive, hence the -1 and the +7: "top" at (20, 10) covers x 20 to
  // 43 and y 10 to 17. The width counts bytes, so it is right only for texts of one byte a letter.
  return {{x, y, x + 8 * static_cast<int>(utf8.size()) - 1, y + 7}, std::move(utf8), selected};
}

// A frame's parts over the whole top and bottom, the text between them.
constexpr ScreenPart kTop{0, 0, 639, 60, PartRole::Fixed};
// The boxes of the bottom row meet without overlapping (0 to 40, 41 to 599, 600 to 639), so the
// order of these three parts cannot change which of them a text falls into.
constexpr ScreenPart kNumber{0, 450, 40, 470, PartRole::PageNumber};
constexpr ScreenPart kCount{600, 450, 639, 470, PartRole::PageCount};
constexpr ScreenPart kBottom{41, 450, 599, 470, PartRole::Fixed};
constexpr ScreenPart kRows{0, 100, 639, 430, PartRole::Lines, false, 16};

struct Case {
  const char* what;
  std::vector<PlacedWords> words;
  std::vector<ScreenPart> parts;
  std::vector<std::string> main;
  std::vector<std::string> fixed;
};

TEST(ReadingOrder, MainContentComesFirstAndEachPartIsReadOnItsOwn) {
  // With rows 16 apart, 132 and 148 are neighbours, while 196 lies three rows below 148: the two
  // empty rows between give a single "". At a pitch of 12, going from 112 to 136 skips one row and
  // breaks too. In the case of the middles, "title" has its middle near y 13, inside both parts,
  // and goes to the first listed; "masthead", near y 33, is only in kTop.
  const Case cases[] = {
      {"no parts: all main content, top to bottom, a line left to right",
       {At(300, 100, "right"), At(20, 300, "low"), At(20, 101, "left"), At(20, 10, "top")},
       {},
       {"top", "left", "right", "low"},
       {}},
      {"the masthead after the page's lines, the page number and count as one",
       {At(20, 10, "KWADRYNA"), At(300, 12, "NUMER 1"), At(20, 100, "first"), At(20, 116, "second"),
        At(20, 455, "2"), At(300, 455, "credit"), At(610, 455, "7")},
       {kRows, kTop, kNumber, kCount, kBottom},
       {"first", "second"},
       {"KWADRYNA", "NUMER 1", "strona 2 z 7", "credit"}},
      {"empty rows between texts are one paragraph break, none before the first",
       {At(20, 132, "one"), At(20, 148, "two"), At(20, 196, "three"), At(20, 212, "four")},
       {kRows},
       {"one", "two", "", "three", "four"},
       {}},
      {"rows of a closer pitch",
       {At(20, 100, "one"), At(20, 112, "two"), At(20, 136, "three")},
       {{0, 100, 639, 430, PartRole::Lines, false, 12}},
       {"one", "two", "", "three"},
       {}},
      {"columns stay columns, in the order declared",
       {At(20, 100, "left 1"), At(400, 100, "right 1"), At(20, 120, "left 2"), At(400, 120, "right 2")},
       {{320, 0, 639, 479, PartRole::Main}, {0, 0, 319, 479, PartRole::Main}},
       {"right 1", "right 2", "left 1", "left 2"},
       {}},
      {"a sentence set a word a row is one line; a silent part says nothing",
       {At(300, 100, "Redakcja"), At(300, 120, "pozdrawia"), At(300, 140, "osoby"), At(300, 160, "<=>"),
        At(20, 120, "Kret")},
       {{290, 90, 400, 150, PartRole::Sentence}, {290, 151, 400, 170, PartRole::Silent}},
       {"Redakcja pozdrawia osoby", "Kret"},
       {}},
      {"a text belongs to the first part that holds its middle",
       {At(20, 10, "title"), At(20, 30, "masthead")},
       {{0, 0, 639, 20, PartRole::Main}, kTop},
       {"title"},
       {"masthead"}},
      {"the selected item marked, texts in no part after the main parts",
       {At(20, 300, "loose"), At(20, 120, "entry", true)},
       {{0, 100, 639, 200, PartRole::Main}},
       {"> entry", "loose"},
       {}},
      {"a page number without a count", {At(20, 455, "3")}, {kNumber}, {}, {"strona 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadByParts read = ReadInParts(c.words, c.parts);
    // Both lists are compared whole, so a text lost, read twice, put in the wrong list or read out
    // of order fails its case.
    EXPECT_EQ(read.main, c.main);
    EXPECT_EQ(read.fixed, c.fixed);
  }
}

TEST(ReadingOrder, TitleSelectionAndPageAreSaidOfTheScreen) {
  const std::vector<PlacedWords> words = {At(30, 82, "XLEDIT"), At(500, 82, "Rex"),
                                          At(20, 120, "DOS 6.2", true), At(20, 455, "1"), At(610, 455, "3")};
  // The last field marks the part whose texts make up the title. They are joined with a comma
  // there and still stand one by one in the fixed list.
  const ScreenPart title{20, 76, 620, 96, PartRole::Fixed, true};
  const ReadByParts read = ReadInParts(words, std::vector<ScreenPart>{title, kNumber, kCount});
  EXPECT_EQ(read.title, "XLEDIT, Rex");
  // The bare text is expected here, without the "> " that marks a selected item in the main list.
  EXPECT_EQ(read.current, "DOS 6.2");
  EXPECT_EQ(read.page, "strona 1 z 3");
  EXPECT_EQ(read.fixed, (std::vector<std::string>{"XLEDIT", "Rex", "strona 1 z 3"}));
}

}  // namespace
