// The note of a terminal too small for the text screen fits its columns,
// saying as much as fits.
#include "platform/terminal/clipped_screen_note.h"

#include <gtest/gtest.h>

namespace {

TEST(ClippedScreenNote, SaysAsMuchAsFitsTheColumns) {
  const struct {
    int columns, rows;
    const char* note;
  } cases[] = {
      {79, 25, "[the terminal must be 80x25 to show the whole screen; it is 79x25]"},
      {66, 30, "[the terminal must be 80x25 to show the whole screen; it is 66x30]"},
      {65, 30, "[the whole screen needs 80x25; this is 65x30]"},
      {60, 20, "[the whole screen needs 80x25; this is 60x20]"},
      {44, 20, "[needs 80x25; is 44x20]"},
      {23, 10, "[needs 80x25; is 23x10]"},
      {22, 10, "[80x25]"},
      {7, 3, "[80x25]"},
      {4, 3, "[80x"},
      {1, 1, "["},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClippedScreenNote(c.columns, c.rows), c.note) << c.columns << "x" << c.rows;
    EXPECT_LE(ClippedScreenNote(c.columns, c.rows).size(), static_cast<std::size_t>(c.columns));
  }
}

}  // namespace
