// The magazine under random keys, on the built disk and on a damaged one,
// with and without the hidden section: it keeps answering, and Esc from any
// screen ends it with 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "reader/run_reader.h"
#include "tests/soak/random_keys.h"
#include "tests/soak/soak_disks.h"
#include "tests/soak/soak_run.h"

namespace {

constexpr char kSoakAccessCode[] = "soak-code";

struct ReaderSoak {
  const char* name;
  bool damagedDisk;
  bool hiddenSection;
};

TEST(ReaderSoakTest, RandomKeysLeaveItAnsweringAndEscEndsIt) {
  std::mt19937 rng(1994);
  const SoakDisks disks = MakeSoakDisks(rng);
  setenv("KWADRYNA_ACCESS_CODE", kSoakAccessCode, 1);
  const ReaderSoak cases[] = {
      {"built disk", false, false},
      {"built disk, hidden section", false, true},
      {"damaged disk", true, false},
      {"damaged disk, hidden section", true, true},
  };
  const long keys_per_case = SoakKeysPerProgram() / 4;
  ReportMemory("start");
  for (const ReaderSoak& c : cases) {
    SCOPED_TRACE(c.name);
    // A digit first: the menu opens a section before any Esc can reach it.
    const KeyScript keys = RandomKeyScript(rng, keys_per_case, EscUse::FollowedByDigit);
    SoakCase soak;
    soak.name = std::string(c.name) + ", " + std::to_string(keys.keys) + " keys";
    soak.workDir = c.damagedDisk ? disks.damaged : disks.built;
    if (c.hiddenSection) soak.args = {kSoakAccessCode};
    soak.randomKeys = "1 " + keys.text;
    soak.wayOut = "Esc Esc Esc";  // pager, index, menu
    const SoakOutcome outcome = RunSoak(RunReader, "reader", soak);
    ExpectAnsweredAndEnded(outcome, 0);
  }
  {
    SCOPED_TRACE("file trouble");
    // Without a font file the reader waits on the file-trouble screen for Enter.
    SoakCase soak;
    soak.name = "disk without litt.chr";
    soak.workDir = disks.withoutFont;
    soak.randomKeys = WithoutEnter(RandomKeyScript(rng, keys_per_case / 5, EscUse::InsideBurst)).text;
    soak.wayOut = "Enter";
    const SoakOutcome outcome = RunSoak(RunReader, "reader", soak);
    ExpectAnsweredAndEnded(outcome, 2);
  }
  ReportMemory("end");
  RemoveSoakDisks(disks);
  unsetenv("KWADRYNA_ACCESS_CODE");
}

}  // namespace
