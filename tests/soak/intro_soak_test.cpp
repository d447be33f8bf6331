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

void ExpectEndedByKey(const SoakOutcome& outcome) {
  EXPECT_TRUE(outcome.answered) << "last event: " << outcome.lastEvent;
  EXPECT_FALSE(outcome.ranDry) << "the key did not end it";
  EXPECT_EQ(outcome.exitCode, 1);
}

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
    const SoakOutcome outcome = RunSoak(RunIntro, "intro", soak);
    SCOPED_TRACE(soak.wayOut);
    ExpectEndedByKey(outcome);
    failures += outcome.exitCode != 1;
  }
  std::printf("%ld runs, %ld keys\n", runs, keys);
  ReportMemory("end");
}

TEST(IntroSoakTest, AnimatesForTenMinutesAndStillEndsOnAKey) {
  SoakCase soak;
  soak.randomKeys = "wait:600000";
  soak.wayOut = "Space";
  ExpectEndedByKey(RunSoak(RunIntro, "intro", soak));
}

}  // namespace
