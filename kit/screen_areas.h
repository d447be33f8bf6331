// A screen's pointer areas, declared in one line after it draws: where a tap
// or a click means which of the keys the screen reads.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/dos_keys.h"
#include "platform/pointer_areas.h"

inline constexpr KeyStroke kEnterStroke = CharacterKey(kEnterKey);
inline constexpr KeyStroke kEscStroke = CharacterKey(kEscKey);

// Picture pixels left..right and top..bottom, both ends included.
PointerArea Area(int left, int top, int right, int bottom, std::initializer_list<KeyStroke> keys);

// Adds a key to the area's keys, as far as they hold.
void AddAreaKey(PointerArea& area, KeyStroke key);

// Appends a Mazovia text to the area's name in UTF-8, as far as it holds
// whole characters.
void AppendAreaName(PointerArea& area, std::string_view mazovia);

void DeclareAreas(std::initializer_list<PointerArea> areas);
