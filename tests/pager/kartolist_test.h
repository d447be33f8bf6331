// Kartolist run headless on a disk of its own, and the screen areas its
// tests compare.
#pragma once

#include <string>

#include "pager/run_kartolist.h"
#include "tests/support/program_test.h"

class KartolistRun : public ProgramTest {
 protected:
  KartolistRun() : ProgramTest(RunKartolist, "Kartolist") {}
};

// "line <i>" for i from `first`, `count` lines, CR LF after each.
inline std::string NumberedLines(int first, int count) {
  std::string text;
  for (int i = first; i < first + count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

inline int DifferingOnScreen(const PngPicture& a, const PngPicture& b) {
  return DifferingPixels(a, b, kWholeScreen);
}
// The text area where the sixteen lines are drawn.
inline int DifferingInTextArea(const PngPicture& a, const PngPicture& b) {
  return DifferingPixels(a, b, {54, 119, 590, 430});
}
