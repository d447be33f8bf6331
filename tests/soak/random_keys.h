// Random key scripts for the soak runs: every key the script can name and
// every printable character, one by one and in bursts, from a fixed seed.
#pragma once

#include <random>
#include <string>

// How a script may hold Esc without ending the program before its keys are
// spent.
enum class EscUse {
  // Esc, then a digit from 1 to 6 at once: a section screen closed that way
  // opens a section again from the menu, so the menu never sees the Esc.
  FollowedByDigit,
  // Esc only inside a burst and never last: a loop that keeps the last of the
  // waiting keys never acts on it.
  InsideBurst,
};

struct KeyScript {
  std::string text;
  long keys = 0;
};

// At least `key_count` keys, ready for KWADRYNA_KEYS.
KeyScript RandomKeyScript(std::mt19937& rng, long key_count, EscUse esc);

// The same keys with every Enter made an Esc: for the file-trouble screen,
// which only Enter ends.
KeyScript WithoutEnter(KeyScript script);

// One random key token or burst, never Esc alone; `keys` counts its keys.
std::string RandomStep(std::mt19937& rng, long& keys);

// The keys a program gets in a soak: KWADRYNA_SOAK_KEYS, 20000 unless set.
long SoakKeysPerProgram();
