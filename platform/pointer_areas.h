// Where a pointer means which keys. After a screen draws, it may declare the
// areas of the 640×480 picture that a tap or a click stands for, each with the
// keys it types; a new declaration replaces the table, and a screen that
// declares nothing has none. The same table tells the screen's words which
// item is selected, how to name an item whose drawn text says too little,
// and what each area is called as a control.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/keyboard.h"

// Enough for the longest way to an index entry (its row's keys, then Enter).
inline constexpr int kMaxAreaKeys = 16;
// Fourteen index entries and their page turns, with room to spare.
inline constexpr int kMaxPointerAreas = 32;
// An index entry's title and author in UTF-8, Polish letters two bytes each.
inline constexpr int kMaxAreaNameBytes = 144;

struct PointerArea {
  // Picture pixels, both ends included.
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = -1;
  std::int16_t bottom = -1;
  KeyStroke keys[kMaxAreaKeys] = {};
  std::uint8_t keyCount = 0;
  // The screen's selected item.
  bool selected = false;
  // UTF-8, said for the item in place of the texts inside it, where its
  // drawn text is not enough; empty: none.
  char name[kMaxAreaNameBytes] = {};
  // An area that only acts (a page turn, a way back): its name is the
  // control's, and the texts inside it are read as they are.
  bool action = false;
};

// Replaces the current areas (at most kMaxPointerAreas are kept).
void DeclarePointerAreas(std::span<const PointerArea> areas);
std::span<const PointerArea> CurrentPointerAreas();
// The area that holds picture pixel (x, y), the last declared winning; null
// outside every area.
const PointerArea* PointerAreaAt(int x, int y);
// No areas and no tap keys left to type: at the start of a run and when
// graphics mode begins or ends.
void ForgetPointerAreas();

// The whole picture as one area that stands for `key` (a screen where
// anywhere means the key it waits for), an action named `utf8_name`.
void DeclareWholePictureArea(KeyStroke key, std::string_view utf8_name);

// A tap (or a left click) at picture pixel (x, y): the keys of the area there
// are to be typed, one at each idle point from the next on, since the screens
// keep only the last of several keys read together. Outside every area
// nothing happens. A tap replaces the keys of an earlier one not typed yet.
void TapPicture(int x, int y);
// A control activated (platform/screen_words.h: the index-th area that has
// keys): its keys are typed as a tap on it types them.
void TapControl(int index);
// A gesture's key, typed after those left of the last tap (as far as
// kMaxAreaKeys hold).
void TypePointerKey(KeyStroke key);
// At an idle point: puts the next key of the last tap or gesture into the
// keyboard; false when none is left to type.
bool TypeTapKey();
// Whether a key of the last tap or gesture is left to type.
bool TapKeysLeft();
