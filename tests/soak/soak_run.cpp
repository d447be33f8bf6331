#include "tests/soak/soak_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/soak/peak_memory.h"

namespace fs = std::filesystem;

namespace {

// One output folder for every run, emptied after each: the run's settings
// then name the same paths each time, and the C library, which keeps every
// value the environment ever held, does not grow with the number of runs.
const std::string& OutputFolder() {
  static const std::string folder = MakeTempFolder("kw-soak-out");
  // Registered after the folder's name, so it runs while the name still lives.
  static const bool removed_at_exit = std::atexit([] { fs::remove_all(OutputFolder()); }) == 0;
  (void)removed_at_exit;
  return folder;
}

void EmptyFolder(const std::string& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace

SoakOutcome RunSoak(ProgramFunction program, const std::string& program_name, const SoakCase& soak) {
  HeadlessOptions options;
  options.outDir = OutputFolder();
  options.args = soak.args;
  options.workDir = soak.workDir;
  options.keys = soak.randomKeys + " snap:alive " + soak.wayOut;
  const HeadlessRun run = RunHeadless(program, program_name, options);
  SoakOutcome outcome;
  outcome.exitCode = run.exitCode;
  for (const std::string& event : TraceEvents(run)) {
    outcome.answered = outcome.answered || event == "snap alive.png" || event == "snap alive.txt";
    outcome.ranDry = outcome.ranDry || event == "script-spent";
    outcome.tones += event.starts_with("tone ");
    outcome.lastEvent = event;
  }
  if (!soak.name.empty())
    std::printf("%s: %d tones, exit %d\n", soak.name.c_str(), outcome.tones, outcome.exitCode);
  EmptyFolder(run.outDir);
  return outcome;
}

void ExpectAnsweredAndEnded(const SoakOutcome& outcome, int exit_code) {
  EXPECT_TRUE(outcome.answered) << "ended before its keys were spent; last event: " << outcome.lastEvent;
  EXPECT_FALSE(outcome.ranDry) << "the way out did not end it";
  EXPECT_EQ(outcome.exitCode, exit_code);
}

void ReportMemory(const char* when) {
  const long peak_kb = PeakResidentKb();
  const long resident_kb = ResidentKb();
  std::printf("memory at %s: peak %ld kB, resident %ld kB\n", when, peak_kb, resident_kb);
  ::testing::Test::RecordProperty(std::string("peak_kb_") + when, static_cast<int>(peak_kb));
}
