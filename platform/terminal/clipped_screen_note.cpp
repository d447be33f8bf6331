#include "platform/terminal/clipped_screen_note.h"

#include <cstdio>

#include "platform/translation.h"

namespace {

// Each with the terminal's columns and rows, longest first.
constexpr const char* kWordings[] = {
    TRANSLATABLE("[the terminal must be 80x25 to show the whole screen; it is %dx%d]"),
    TRANSLATABLE("[the whole screen needs 80x25; this is %dx%d]"),
    TRANSLATABLE("[needs 80x25; is %dx%d]"),
};
constexpr const char* kShortest = "[80x25]";

}  // namespace

std::string ClippedScreenNote(int columns, int rows) {
  for (const char* wording : kWordings) {
    char note[128];
    const int length = std::snprintf(note, sizeof note, Translated(wording), columns, rows);
    if (length > 0 && length <= columns) return note;
  }
  const std::string shortest = kShortest;
  return shortest.substr(0, columns > 0 ? static_cast<std::size_t>(columns) : 0);
}
