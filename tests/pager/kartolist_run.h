// Kartolist run headless in a folder of its own that holds the resource
// files; every run of a test writes its snapshots into the same folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/snapshot_files.h"

struct SpeakerEvent {
  unsigned long ms;
  std::string event;  // "tone <hz>" or "silence"
};

struct RunOutcome {
  int exitCode = -1;
  std::vector<std::string> events;  // the trace without its times
  std::vector<unsigned long> timesMs;
  std::string finalSnapshot;
  bool Has(std::string_view event_prefix) const;
  std::vector<SpeakerEvent> Speaker() const;
};

class KartolistRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void WriteFile(const std::string& name, std::string_view bytes) const;  // bytes as they are
  RunOutcome Run(const std::vector<std::string>& args, const std::string& keys) const;

  PngPicture SnapshotPicture(const std::string& name) const;             // of a snap:NAME step
  std::vector<std::string> SnapshotText(const std::string& name) const;  // 25 lines
  static std::vector<std::string> FinalText(const RunOutcome& run);      // 25 lines

  std::filesystem::path folder;  // the current folder of the runs

 private:
  std::filesystem::path snaps_;
};

// Lines joined with CR LF, as the disk's texts are.
std::string DosText(const std::vector<std::string>& lines);
// "line <i>" for i from `first`, `count` lines, CR LF after each.
std::string NumberedLines(int first, int count);

// Pixels differing between two pictures in x0..x1, y0..y1 (-1 when one is missing).
int DifferingPixels(const PngPicture& a, const PngPicture& b, int x0, int y0, int x1, int y1);
int DifferingOnScreen(const PngPicture& a, const PngPicture& b);
// The text area where the sixteen lines are drawn.
int DifferingInTextArea(const PngPicture& a, const PngPicture& b);
