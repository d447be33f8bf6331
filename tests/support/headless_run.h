// Runs a program function headless, in this process, for tests.
//
//   HeadlessOptions options;
//   options.args = {"list.txt"};           // the command line after the name
//   options.keys = "Right snap:page2 Esc";  // the key script
//   options.workDir = disk_copy;            // the current folder while it runs
//   const HeadlessRun run = RunHeadless(RunKartolist, "Kartolist", options);
//   EXPECT_EQ(run.exitCode, 0);
//   EXPECT_TRUE(run.Has("tone 450"));
//   const PngPicture page = ReadPngPicture(run.SnapPath("page2.png"));
//
// With `options.announcements`, the run hands its frames to the test, as it
// would to a backend that shows them, and `run.announcements` keeps each
// announcement they carry.
//
// Snapshots, the trace and the final snapshot go into `outDir` (a fresh
// folder under the temporary folder unless given). The folder is left in
// place for a look after a failure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using ProgramFunction = int (*)(int argc, const char* const* argv);

struct HeadlessOptions {
  std::vector<std::string> args;
  std::string keys;
  std::string workDir;          // empty: the current folder stays
  std::string outDir;           // empty: a fresh temporary folder
  bool defaultSnapDir = false;  // script snapshots where a user's run puts them, not in outDir
  bool announcements = false;   // keep what the screens announce (HeadlessRun::announcements)
};

// A tone of the PC speaker, held until the next tone or silence.
struct Tone {
  int freqHz;
  long durationMs;
  bool operator==(const Tone&) const = default;
};

// A "tone <hz>" or "silence" event of the trace, at its time.
struct SpeakerEvent {
  unsigned long ms;
  std::string event;
};

struct HeadlessRun {
  int exitCode = -1;
  std::string outDir;
  std::string tracePath;
  std::string finalSnapshot;       // the last screen: PNG in graphics mode, text otherwise
  std::vector<std::string> trace;  // "<ms> <event> <args>"
  // With HeadlessOptions::announcements: what the screens announced, in
  // order, as the frames the run hands a backend carry it.
  std::vector<std::string> announcements;
  std::string SnapPath(const std::string& file) const { return outDir + "/" + file; }

  bool Has(std::string_view event) const;  // an event, args included: "exit 0"
  bool HasEventStartingWith(std::string_view prefix) const;
  std::vector<Tone> Tones() const;  // each tone with the time until it stopped
  std::vector<SpeakerEvent> Speaker() const;
};

HeadlessRun RunHeadless(ProgramFunction program, const std::string& name, const HeadlessOptions& options);

// The trace without its times: "tone 450", "snap page2.png", "exit 0".
std::vector<std::string> TraceEvents(const HeadlessRun& run);
// The time of each trace line, in the same order.
std::vector<unsigned long> TraceTimesMs(const HeadlessRun& run);

// A fresh empty folder under the temporary folder.
std::string MakeTempFolder(const std::string& prefix);

// A file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Whether `folder` holds a file whose name starts with a dot: an output
// still under its temporary name.
bool HoldsATemporary(const std::string& folder);
