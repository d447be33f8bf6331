// The magazine run headless on a disk of its own, with what its screens
// should show drawn again for comparison.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/run_reader.h"
#include "tests/reader/picture.h"
#include "tests/support/program_test.h"

class ReaderTest : public ProgramTest {
 protected:
  ReaderTest() : ProgramTest(RunReader, "reader") {}

  // Lines joined with CR LF, as the disk holds them.
  void WriteArticle(const std::string& name, const std::vector<std::string>& lines) const {
    WriteFile(name, DosText(lines));
  }

  // What the graphics library draws in `area` over the background, against the snapshot.
  int DifferencesFromRedrawn(const Picture& shot, Area area, const std::function<void()>& draw) const;

  // Pixels that differ from what the screen should show there.
  int TileCaptionDiff(const Picture& shot, int section, std::string_view name, bool selected) const;
  int IndexHeaderDiff(const Picture& shot, std::string_view name) const;
  int IndexRowDiff(const Picture& shot, int row, std::string_view title, std::string_view author,
                   bool current) const;
  int ArticleHeaderDiff(const Picture& shot, std::string_view title, std::string_view author) const;
  int PageBoxesDiff(const Picture& shot, int page, int page_count) const;
  int ArticleLineDiff(const Picture& shot, int k, int pitch, std::string_view text) const;
};

// The tile drawn raised (1 to 6), or 0 unless exactly one is.
int SelectedTile(const Picture& shot);
// The index row drawn pressed in (0 to 13), or -1 unless exactly one is.
int HighlightedIndexRow(const Picture& shot);

// "prefix 1", "prefix 2", ... in Mazovia.
std::vector<std::string> NumberedLines(std::string_view prefix, int count);
