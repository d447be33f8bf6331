/*
 * Builds the pointer areas and screen parts that a screen declares to the platform. Area makes the
 * rectangle with its keys, ActionArea adds a name to it, and AppendAreaName can lengthen that name
 * before DeclareAreas passes the areas on. Keys, names and parts go into fixed arrays, and what
 * does not fit is dropped without a report.
 */
#include "kit/screen_areas.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "kit/screen_frames.h"
#include "platform/code_page.h"

PointerArea Area(int left, int top, int right, int bottom, std::initializer_list<KeyStroke> keys) {
  PointerArea area;
  area.left = static_cast<std::int16_t>(left);
  area.top = static_cast<std::int16_t>(top);
  area.right = static_cast<std::int16_t>(right);
  area.bottom = static_cast<std::int16_t>(bottom);
  for (const KeyStroke& key : keys) AddAreaKey(area, key);
  return area;
}

PointerArea ActionArea(int left, int top, int right, int bottom, std::initializer_list<KeyStroke> keys,
                       std::string_view utf8_name) {
  PointerArea area = Area(left, top, right, bottom, keys);
  area.action = true;
  utf8_name.copy(area.name, std::min(utf8_name.size(), sizeof area.name - 1));
  return area;
}

void AddAreaKey(PointerArea& area, KeyStroke key) {
  if (area.keyCount < kMaxAreaKeys) area.keys[area.keyCount++] = key;
}

// Adds whole characters only, so a full name never ends inside a UTF-8 sequence. With two bytes
// left, one for the closing zero, a one-byte letter still fits, but ą, which takes two, ends the
// append.
void AppendAreaName(PointerArea& area, std::string_view mazovia) {
  std::size_t length = std::strlen(area.name);
  for (char c : mazovia) {
    char utf8[4];
    const std::size_t size =
        code_page::EncodeUtf8(code_page::MazoviaToUnicode(static_cast<std::uint8_t>(c)), utf8);
    // The name ends with a zero byte.
    if (length + size >= sizeof area.name) return;
    std::memcpy(area.name + length, utf8, size);
    length += size;
    area.name[length] = '\0';
  }
}

void DeclareAreas(std::initializer_list<PointerArea> areas) {
  DeclarePointerAreas({areas.begin(), areas.size()});
}

void DeclarePartsInFrame(std::span<const ScreenPart> own) {
  std::array<ScreenPart, kMaxScreenParts> parts;
  // Room for the frame's parts is set aside first, so an overlong list loses its own last parts
  // and never the frame's.
  const std::size_t own_count = std::min(own.size(), parts.size() - std::size(kFrameParts));
  std::copy_n(own.begin(), own_count, parts.begin());
  std::copy(std::begin(kFrameParts), std::end(kFrameParts),
            parts.begin() + static_cast<std::ptrdiff_t>(own_count));
  DeclareScreenParts({parts.data(), own_count + std::size(kFrameParts)});
}

void DeclarePartsInFrame(std::initializer_list<ScreenPart> own) {
  DeclarePartsInFrame(std::span<const ScreenPart>(own.begin(), own.size()));
}
