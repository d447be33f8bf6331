// The intro ends on its first key, so its soak is many runs in one process
// (one for every ten keys the other programs get), each animating for a
// random while and ended by a random key or burst; and one long animation.
// Every run ends with 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "intro/run_intro.h"
#include "tests/soak/random_keys.h"
#include "tests/soak/soak_run.h"

namespace {

TEST(IntroSoakTest, EveryKeyEndsItWith1) {
  std::mt19937 rng(1994);
  const long runs = SoakKeysPerProgram() / 10;
  ReportMemory("start");
  long keys = 0;
  int failures = 0;
  for (long run = 0; run < runs && failures < 5; ++run) {
    SoakCase soak;
    soak.randomKeys = "wait:" + std::to_string(rng() % 40);
    soak.wayOut = RandomStep(rng, keys);
    SCOPED_TRACE(soak.wayOut);
    const SoakOutcome outcome = RunSoak(RunIntro, "intro", soak);
    ExpectAnsweredAndEnded(outcome, 1);
    failures += outcome.exitCode != 1;
  }
  std::printf("%ld runs, %ld keys\n", runs, keys);
  ReportMemory("end");
}

TEST(IntroSoakTest, AnimatesForTenMinutesAndStillEndsOnAKey) {
  SoakCase soak;
  soak.randomKeys = "wait:600000";
  soak.wayOut = "Space";
  ExpectAnsweredAndEnded(RunSoak(RunIntro, "intro", soak), 1);
}

}  // namespace
