// The page screen: what is drawn, and what the keys turn.
#include <gtest/gtest.h>

#include "tests/pager/kartolist_run.h"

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

void ExpectSilentTones(const RunOutcome& run, std::size_t tones) {
  const std::vector<SpeakerEvent> speaker = run.Speaker();
  ASSERT_EQ(speaker.size(), 2 * tones);
  for (std::size_t i = 0; i < speaker.size(); i += 2) {
    EXPECT_EQ(speaker[i].event, "tone 450");
    EXPECT_EQ(speaker[i + 1].event, "silence");
    EXPECT_EQ(speaker[i + 1].ms, speaker[i].ms) << "the tone lasts only while the lines are drawn";
  }
}

TEST_F(KartolistRun, FirstPageOnTheStripes) {
  WriteFile("list.txt", NumberedLines(0, 20));
  const RunOutcome run = Run({}, "snap:first");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Speaker().empty()) << "no tone before the first page";
  const PngPicture p = SnapshotPicture("first");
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

struct FrameCorner {
  int x, y, right, bottom;
  std::uint8_t first, second;
};

TEST_F(KartolistRun, FramesAndTitles) {
  WriteFile("list.txt", "");
  Run({}, "snap:screen");
  const PngPicture p = SnapshotPicture("screen");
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
  const RunOutcome run = Run({}, "snap:p1 Right snap:p2 Right snap:p3 Home snap:home End snap:end");
  ExpectSilentTones(run, 4);
  const PngPicture p1 = SnapshotPicture("p1"), p2 = SnapshotPicture("p2"), p3 = SnapshotPicture("p3");
  EXPECT_FALSE(BoxesAlike(p1));
  EXPECT_TRUE(BoxesAlike(p3)) << "page 3 of 3";
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("home"), p1), 0);
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("end"), p3), 0);

  WriteFile("page2.txt", NumberedLines(16, 16));
  WriteFile("page3.txt", NumberedLines(32, 8));
  Run({"page2.txt"}, "snap:ref2");
  Run({"page3.txt"}, "snap:ref3");
  EXPECT_EQ(DifferingInTextArea(p2, SnapshotPicture("ref2")), 0);
  EXPECT_EQ(DifferingInTextArea(p3, SnapshotPicture("ref3")), 0);
}

TEST_F(KartolistRun, KeysOnAOnePageText) {
  WriteFile("list.txt", NumberedLines(0, 5));
  const RunOutcome run = Run({}, "snap:before Right snap:right + snap:plus = snap:equals - snap:minus");
  ExpectSilentTones(run, 4);
  const PngPicture before = SnapshotPicture("before");
  for (const char* after : {"right", "plus", "equals", "minus"})
    EXPECT_EQ(DifferingOnScreen(SnapshotPicture(after), before), 0) << after;
}

TEST_F(KartolistRun, OnlyTheLastOfTheWaitingKeysCounts) {
  WriteFile("list.txt", NumberedLines(0, 40));
  const RunOutcome run = Run({}, "snap:p1 {Right Up} snap:after m k g o");
  EXPECT_TRUE(run.Speaker().empty()) << "the right arrow was lost, the up arrow and small letters ignored";
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("after"), SnapshotPicture("p1")), 0);
}

TEST_F(KartolistRun, CapitalLettersActAsTheKeys) {
  WriteFile("list.txt", NumberedLines(0, 40));
  Run({}, "End snap:end Home snap:home");
  Run({}, "O snap:capital_o G snap:capital_g");
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("capital_o"), SnapshotPicture("end")), 0);
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("capital_g"), SnapshotPicture("home")), 0);
}

TEST_F(KartolistRun, TwoDigitPageNumberStaysCentred) {
  WriteFile("list.txt", NumberedLines(0, 900));
  Run({}, "End snap:last");
  const PngPicture p = SnapshotPicture("last");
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
