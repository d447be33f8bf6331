// The page screen: what is drawn, and what the keys turn.
#include <gtest/gtest.h>

#include "tests/pager/kartolist_test.h"

namespace {

constexpr std::uint8_t kTextColour = 10;

int CountColour(const PngPicture& p, std::uint8_t colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += p.At(x, y) == colour ? 1 : 0;
  return n;
}

// The page-number box against the page-count box, 590 pixels to its right.
bool BoxesAlike(const PngPicture& p) {
  for (int y = 451; y <= 468; ++y)
    for (int x = 11; x <= 39; ++x)
      if (p.At(x, y) != p.At(x + 590, y)) return false;
  return CountColour(p, kTextColour, 11, 451, 39, 468) > 0;
}

// The page-turn tones, in ms: a wipe's lasts while its first twenty line
// pairs are drawn, 10 ms; a turn that wipes nothing is silent at once.
void ExpectPageTones(const HeadlessRun& run, const std::vector<std::uint64_t>& lengths_ms) {
  const std::vector<SpeakerEvent> speaker = run.Speaker();
  ASSERT_EQ(speaker.size(), 2 * lengths_ms.size());
  for (std::size_t i = 0; i < lengths_ms.size(); ++i) {
    EXPECT_EQ(speaker[2 * i].event, "tone 450");
    EXPECT_EQ(speaker[2 * i + 1].event, "silence");
    EXPECT_EQ(speaker[2 * i + 1].ms - speaker[2 * i].ms, lengths_ms[i]) << i;
  }
}

TEST_F(KartolistRun, FirstPageOnTheStripes) {
  WriteFile("list.txt", NumberedLines(0, 20));
  const HeadlessRun run = Run("snap:first");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Speaker().empty()) << "no tone before the first page";
  const PngPicture p = Snap("first");
  ASSERT_TRUE(p.ok);

  // The text area holds the stripes and the sixteen lines, nothing else.
  for (int y = 119; y <= 430; ++y)
    for (int x = 54; x <= 590; ++x) {
      const std::uint8_t stripe = y % 2 == 0 ? 1 : 0;
      ASSERT_TRUE(p.At(x, y) == stripe || p.At(x, y) == kTextColour) << x << ", " << y;
    }
  for (int j = 0; j < 16; ++j) {
    const int top = 120 + 20 * j;
    EXPECT_GT(CountColour(p, kTextColour, 64, top, 575, top + 7), 0) << "line " << j;
    EXPECT_EQ(CountColour(p, kTextColour, 54, top + 8, 590, top + 19 > 430 ? 430 : top + 19), 0)
        << "below " << j;
  }
  EXPECT_EQ(CountColour(p, kTextColour, 54, 119, 63, 430), 0) << "lines start at x 64";
  EXPECT_FALSE(BoxesAlike(p)) << "page 1 of 2";
}

// Kartolist's own copy of the glyphs: its "ć" has no accent in the top row
// and its bowl is closed on the right in the fourth.
TEST_F(KartolistRun, PolishLettersFromItsOwnGlyphTable) {
  WriteFile("list.txt", DosText({"\x8D"}));
  Run("snap:letter");
  const PngPicture p = Snap("letter");
  ASSERT_TRUE(p.ok);
  const char* const rows[] = {"........", "....##..", ".#####..", "##...##."};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(p.At(64 + k, 120 + r) == kTextColour, rows[r][k] == '#')
          << "row " << r + 1 << ", column " << k + 1;
}

struct FrameCorner {
  int x, y, right, bottom;
  std::uint8_t first, second;
};

TEST_F(KartolistRun, FramesAndTitles) {
  WriteFile("list.txt", "");
  Run("snap:screen");
  const PngPicture p = Snap("screen");
  ASSERT_TRUE(p.ok);
  constexpr FrameCorner kFrames[] = {
      {20, 10, 210, 70, 0, 9},   {215, 10, 620, 32, 9, 0}, {215, 36, 620, 70, 0, 9},
      {20, 76, 620, 96, 9, 0},   {10, 450, 40, 470, 9, 0}, {600, 450, 630, 470, 9, 0},
      {42, 450, 598, 470, 9, 0},
  };
  for (const FrameCorner& f : kFrames) {
    SCOPED_TRACE(testing::Message() << "frame at " << f.x << ", " << f.y);
    EXPECT_EQ(p.At(f.x, f.y), f.first);
    EXPECT_EQ(p.At(f.x, (f.y + f.bottom) / 2), f.first);
    EXPECT_EQ(p.At(f.right, f.y), f.second);
    EXPECT_EQ(p.At(f.right, f.bottom), f.second);
    EXPECT_EQ(p.At(f.x, f.bottom), f.second);
  }
  EXPECT_GT(CountColour(p, 10, 21, 11, 209, 69), 0) << "the magazine's name";
  EXPECT_GT(CountColour(p, 15, 216, 11, 619, 31), 0) << "the title line";
  EXPECT_GT(CountColour(p, 7, 216, 37, 619, 69), 0) << "the key help";
  EXPECT_GT(CountColour(p, 15, 21, 77, 619, 95), 0) << "the address";
  EXPECT_GT(CountColour(p, 15, 43, 451, 597, 469), 0) << "the credit";
  EXPECT_TRUE(BoxesAlike(p)) << "page 1 of 1";
}

TEST_F(KartolistRun, ArrowsHomeAndEnd) {
  WriteFile("list.txt", NumberedLines(0, 40));
  const HeadlessRun run = Run("snap:p1 Right snap:p2 Right snap:p3 Home snap:home End snap:end");
  ExpectPageTones(run, {10, 10, 10, 10});
  const PngPicture p1 = Snap("p1"), p2 = Snap("p2"), p3 = Snap("p3");
  EXPECT_FALSE(BoxesAlike(p1));
  EXPECT_TRUE(BoxesAlike(p3)) << "page 3 of 3";
  EXPECT_EQ(DifferingOnScreen(Snap("home"), p1), 0);
  EXPECT_EQ(DifferingOnScreen(Snap("end"), p3), 0);

  WriteFile("page2.txt", NumberedLines(16, 16));
  WriteFile("page3.txt", NumberedLines(32, 8));
  Run("snap:ref2", {"page2.txt"});
  Run("snap:ref3", {"page3.txt"});
  EXPECT_EQ(DifferingInTextArea(p2, Snap("ref2")), 0);
  EXPECT_EQ(DifferingInTextArea(p3, Snap("ref3")), 0);
}

TEST_F(KartolistRun, KeysOnAOnePageText) {
  WriteFile("list.txt", NumberedLines(0, 5));
  const HeadlessRun run = Run("snap:before Right snap:right + snap:plus = snap:equals - snap:minus");
  ExpectPageTones(run, {0, 10, 10, 10});
  const PngPicture before = Snap("before");
  for (const char* after : {"right", "plus", "equals", "minus"})
    EXPECT_EQ(DifferingOnScreen(Snap(after), before), 0) << after;
}

TEST_F(KartolistRun, OnlyTheLastOfTheWaitingKeysCounts) {
  WriteFile("list.txt", NumberedLines(0, 40));
  const HeadlessRun run = Run("snap:p1 {Right Up} snap:after m k g o");
  EXPECT_TRUE(run.Speaker().empty()) << "the right arrow was lost, the up arrow and small letters ignored";
  EXPECT_EQ(DifferingOnScreen(Snap("after"), Snap("p1")), 0);
}

TEST_F(KartolistRun, CapitalLettersActAsTheKeys) {
  WriteFile("list.txt", NumberedLines(0, 40));
  Run("End snap:end Home snap:home");
  Run("O snap:capital_o G snap:capital_g");
  EXPECT_EQ(DifferingOnScreen(Snap("capital_o"), Snap("end")), 0);
  EXPECT_EQ(DifferingOnScreen(Snap("capital_g"), Snap("home")), 0);
}

TEST_F(KartolistRun, TwoDigitPageNumberStaysCentred) {
  WriteFile("list.txt", NumberedLines(0, 900));
  Run("End snap:last");
  const PngPicture p = Snap("last");
  EXPECT_TRUE(BoxesAlike(p)) << "57 of 57";
  int left = 639, right = 0;
  for (int y = 451; y <= 468; ++y)
    for (int x = 11; x <= 39; ++x)
      if (p.At(x, y) == kTextColour) {
        left = x < left ? x : left;
        right = x > right ? x : right;
      }
  EXPECT_GT(right - left, 8) << "two characters";
  EXPECT_NEAR((left + right) / 2.0, 25.0, 1.5);
}

}  // namespace
