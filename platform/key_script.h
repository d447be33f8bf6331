// The headless key script: tokens separated by blanks.
//   H 3 +            a printable character stands for itself
//   Enter Esc Space Tab Bksp Up Down Left Right Home End Ins Del PgUp PgDn F1..F10
//   TOKEN*N          the token N times
//   {A B}            keys delivered together
//   wait:MS          MS virtual ms pass first
//   snap:NAME        NAME.png (NAME.txt in text mode) into the snapshot folder
//   text:NAME        the screen's words as NAME.txt into the snapshot folder
//   tap:X,Y          a tap at picture pixel (X, Y): the keys of the area there
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_keys.h"

struct ScriptStep {
  enum class Kind { Keys, Wait, Snap, Text, Tap } kind = Kind::Keys;
  std::vector<KeyStroke> keys;  // Keys: delivered together
  unsigned waitMs = 0;          // Wait
  std::string snapName;         // Snap, Text
  unsigned tapX = 0;            // Tap: a picture pixel
  unsigned tapY = 0;
};

// Parses a script; on a bad token returns false with `error` naming it.
bool ParseKeyScript(std::string_view script, std::vector<ScriptStep>& steps, std::string& error);

// The token that names `key` in a script; false for a key no token names (a
// byte past ASCII, a control character, "{" which opens a group).
bool KeyToken(KeyStroke key, std::string& token);

// The most keys that start keys (KWADRYNA_START, a link's #keys=) may hold.
inline constexpr std::size_t kMaxStartKeys = 64;

// Start keys: a script of key tokens only (keys, repeats, groups), at most
// kMaxStartKeys keys; false with `error` saying what is wrong.
bool ParseStartKeys(std::string_view script, std::vector<ScriptStep>& steps, std::string& error);
