// Runs the magazine in process, headless, on a disk of its own in a temporary
// folder: the resource files and whatever article files a test writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/reader/picture.h"
#include "tests/support/headless_run.h"

struct Tone {
  int freq_hz;
  long duration_ms;
  bool operator==(const Tone&) const = default;
};

struct ReaderRun {
  int exitCode = -1;
  std::vector<std::string> trace;  // "<ms> <event> <args>" lines
  std::string outDir;              // its snapshots

  bool Has(std::string_view event) const;  // an event, args included, e.g. "exit 0"
  std::vector<Tone> Tones() const;         // each tone with the time until it was silenced
};

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lines joined with CR LF, as the disk holds them; `bytes` exactly as given.
  void WriteArticle(const std::string& name, const std::vector<std::string>& lines);
  void WriteFile(const std::string& name, std::string_view bytes);
  void RemoveFile(const std::string& name);

  ReaderRun Run(const std::string& keys, const std::vector<std::string>& args = {});
  Picture Snap(const std::string& name) const;  // snap:NAME of the last run
  std::string TextSnap(const std::string& name) const;
  std::string FinalTextSnapshot() const;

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

  std::string disk_;
  ReaderRun last_;
  int runs_ = 0;
};

// The tile drawn raised (1 to 6), or 0 unless exactly one is.
int SelectedTile(const Picture& shot);
// The index row drawn pressed in (0 to 13), or -1 unless exactly one is.
int HighlightedIndexRow(const Picture& shot);

// "prefix 1", "prefix 2", ... in Mazovia.
std::vector<std::string> NumberedLines(std::string_view prefix, int count);
