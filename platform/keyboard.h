// The keyboard buffer between the backends and the programs, like the BIOS
// one: keys in the order typed, an extended key as ascii 0 with its scan code.
#pragma once

#include <cstdint>

#include "platform/dos_keys.h"  // the scan codes of the keys pushed

struct KeyStroke {
  char ascii = 0;         // 0 for an extended key
  std::uint8_t scan = 0;  // the scan code, read after the 0 of an extended key
};

inline constexpr int kKeyboardCapacity = 64;

// Keys added, by core (backends type theirs with TypeKey, backend.h); false
// when the buffer is full (the key was not taken).
bool PushKey(KeyStroke key);
bool KeyWaiting();       // a key, or the second half of an extended one
char PopKeyCharacter();  // the next character as DOS delivers it; KeyWaiting() first
void ClearKeyboard();
int FreeKeySlots();
