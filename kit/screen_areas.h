// A screen's pointer areas, declared in one line after it draws: where a tap
// or a click means which of the keys the screen reads; and beside them the
// parts of its words.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/dos_keys.h"
#include "platform/pointer_areas.h"
#include "platform/screen_parts.h"

inline constexpr KeyStroke kEnterStroke = CharacterKey(kEnterKey);
inline constexpr KeyStroke kEscStroke = CharacterKey(kEscKey);

// Picture pixels left..right and top..bottom, both ends included.
PointerArea Area(int left, int top, int right, int bottom, std::initializer_list<KeyStroke> keys);

// An area that only acts (a page turn, a way back), named in UTF-8 as a
// control; the texts inside it are read as they are.
PointerArea ActionArea(int left, int top, int right, int bottom, std::initializer_list<KeyStroke> keys,
                       std::string_view utf8_name);

// Adds a key to the area's keys, as far as they hold.
void AddAreaKey(PointerArea& area, KeyStroke key);

// Appends a Mazovia text to the area's name in UTF-8, as far as it holds
// whole characters.
void AppendAreaName(PointerArea& area, std::string_view mazovia);

void DeclareAreas(std::initializer_list<PointerArea> areas);

// The screen's own parts, then the frame's (kFrameParts): a part of its own
// over a frame's box comes first, and so wins.
void DeclarePartsInFrame(std::span<const ScreenPart> own);
void DeclarePartsInFrame(std::initializer_list<ScreenPart> own);
