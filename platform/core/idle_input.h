// What the run types into the program at its idle points beside what its
// user types, one rule for every backend: first the start keys
// (KWADRYNA_START, a link's #keys=), as many of each group as the keyboard
// takes; then the keys of the last tap or gesture, one at each idle point,
// since the screens keep only the last of several keys read together; and in
// headless runs the key script's steps: its waits, snapshots, words, taps and
// keys, and at its end the run's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_script.h"

// A run begins: `start_keys` typed first. A `scripted` run (headless) takes
// the steps of `script`, its snapshots into `snap_dir`, and ends when they
// are spent; any other never ends by its keys.
void BeginIdleInput(std::vector<ScriptStep> start_keys, bool scripted, std::vector<ScriptStep> script,
                    std::string snap_dir);

// Whether start keys are still to be typed: until they are spent, the run's
// time passes at once and its speaker is silent.
bool ReplayingStartKeys();

// When input is next due at an idle point: 0 at once, kNoDeadline when none
// is (a key read then waits for its user alone).
std::uint64_t IdleInputDueUs();

// An idle point at now_us on the run's clock: types what is due. A spent
// script writes the final snapshot and ends the run (ProgramEnd, code 0).
void TypeIdleInput(std::uint64_t now_us);
