// A program run headless through a random key script, then a fixed way out.
//
// Between the two the script takes a snapshot named "alive": it is taken at
// an idle point, so its mark in the trace shows that every random key was
// delivered and the program was still waiting for more. The way out must end
// the program by itself, before the script is spent.
#pragma once

#include <string>
#include <vector>

#include "tests/support/headless_run.h"

struct SoakCase {
  std::string name;
  std::string workDir;
  std::vector<std::string> args;
  std::string randomKeys;  // the script's random part
  std::string wayOut;      // keys that end the program from wherever it is
};

struct SoakOutcome {
  int exitCode = -1;
  bool answered = false;  // the "alive" snapshot was taken
  bool ranDry = false;    // the script was spent before the program ended
  int tones = 0;          // tones the keys set off, to show they were acted on
  std::string lastEvent;  // the trace's last event, for messages
};

// Runs it and prints a line saying what it did under `soak.name`.
SoakOutcome RunSoak(ProgramFunction program, const std::string& program_name, const SoakCase& soak);

// The program took every random key and the way out ended it with `exit_code`.
void ExpectAnsweredAndEnded(const SoakOutcome& outcome, int exit_code);

// Prints the memory at a soak's start or end into the test's output and its
// XML record.
void ReportMemory(const char* when);
