// The keyboard buffer between the backends and the programs, like the BIOS
// one: keys in the order typed, an extended key as ascii 0 with its scan code.
#pragma once

#include <cstdint>

#include "platform/dos_keys.h"  // KeyStroke, and the scan codes of the keys pushed

inline constexpr int kKeyboardCapacity = 64;

// Keys added, by core (backends post theirs, backend.h); false when the
// buffer is full (the key was not taken).
bool PushKey(KeyStroke key);
bool KeyWaiting();       // a key, or the second half of an extended one
char PopKeyCharacter();  // the next character as DOS delivers it; KeyWaiting() first
void ClearKeyboard();
int FreeKeySlots();
