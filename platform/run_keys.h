// The keys this run's program was given (typed, tapped or replayed), as a
// key script: a link that replays them, one at each idle point, leads to the
// same screen when they came so (keys typed ahead together may lead
// elsewhere). Only keys, never the command line, so never the access code.
#pragma once

#include <string>

#include "platform/dos_keys.h"

// Called for every key the keyboard takes; past kMaxStartKeys keys, or after
// a key no token names, the run's keys make no script.
void NoteRunKey(KeyStroke key);
void ForgetRunKeys();

// The keys as start keys (key_script.h); false when they make none.
bool RunKeysScript(std::string& script);
