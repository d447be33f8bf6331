// Kartolist run in process, headless, in a folder of its own that holds the
// resource files; what it showed is read back from its snapshots and trace.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A graphics snapshot as palette indices.
struct Picture {
  std::vector<std::uint8_t> pixels;  // 640×480, empty when unreadable
  std::uint8_t At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * 640 + x)); }
};

struct TraceEvent {
  long ms;
  std::string event;
  std::string args;
};

struct RunOutcome {
  int exitCode = -1;
  std::vector<TraceEvent> trace;
  bool Has(std::string_view event, std::string_view args = {}) const;
  // Every tone started, in order, as "tone <hz>" / "silence" with their times.
  std::vector<TraceEvent> Speaker() const;
};

class KartolistRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file into the run's folder, bytes as they are.
  void WriteFile(const std::string& name, std::string_view bytes) const;
  void RemoveFile(const std::string& name) const;
  RunOutcome Run(const std::vector<std::string>& args, const std::string& keys) const;

  Picture SnapshotPicture(const std::string& name) const;                // NAME.png of a snap:NAME step
  std::vector<std::string> SnapshotText(const std::string& name) const;  // NAME.txt, 25 lines
  std::vector<std::string> FinalText() const;                            // the last screen, text mode

  std::filesystem::path folder;

 private:
  std::filesystem::path previous_folder;
};

// Lines joined with CR LF, as the disk's texts are.
std::string DosText(const std::vector<std::string>& lines);
// Line i of a generated text: "line <i>", counted from 0.
std::string NumberedLines(int first, int count);

// Pixels differing between two pictures in x0..x1, y0..y1.
int DifferingPixels(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1);
// The text area where the sixteen lines are drawn.
int DifferingInTextArea(const Picture& a, const Picture& b);
