// The keys this run's program was given (typed, tapped or replayed), as a
// key script: a link that replays them, one at each idle point, leads to the
// same screen when they came so (keys typed ahead together may lead
// elsewhere). A run that comes back to a screen it showed before is back at
// the keys that first led there: a loop adds nothing to the link. Only keys,
// never the command line, so never the access code.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos_keys.h"

// Called for every key the keyboard takes; past kMaxStartKeys keys, or after
// a key no token names, the run's keys make no script, until the run is back
// at a screen shown while they made one.
void NoteRunKey(KeyStroke key);
void ForgetRunKeys();

// Called where the program waits for a key with every key taken: the screen
// it shows, as a number that tells screens apart (ShownScreenNumber).
void NoteRunScreen(std::uint64_t screen);
// The picture of graphics mode, or the text screen, hashed.
std::uint64_t ShownScreenNumber();

// The keys as start keys (key_script.h); false when they make none.
bool RunKeysScript(std::string& script);
