#include "platform/machine/text_picture.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/bios_font.h"

namespace {

std::uint8_t At(const Framebuffer& picture, int x, int y) {
  return picture[static_cast<std::size_t>(y) * kScreenWidth + x];
}

// The cell's 8×16 pixels as the font draws them, light grey on black.
void ExpectGlyph(const Framebuffer& picture, int row, int column, std::uint8_t character) {
  for (int line = 0; line < 16; ++line)
    for (int k = 0; k < 8; ++k) {
      const bool set = (kBiosFont8x16[character][line] & (0x80 >> k)) != 0;
      ASSERT_EQ(At(picture, column * 8 + k, 40 + row * 16 + line), set ? 7 : 0)
          << "character " << int{character} << " line " << line << " column " << k;
    }
}

TEST(TextPicture, CellsInTheFontBelowABlackBandAndTheCursorUnderlined) {
  TextScreen screen;
  for (auto& row : screen.cells) row.fill(' ');
  screen.cells[0][0] = 'A';
  screen.cells[24][79] = 205;  // "═"
  screen.cells[13][30] = 'E';
  screen.cursorRow = 13;
  screen.cursorColumn = 31;
  auto picture = std::make_unique<Framebuffer>();
  picture->fill(9);
  DrawTextPicture(screen, *picture);

  ExpectGlyph(*picture, 0, 0, 'A');
  ExpectGlyph(*picture, 24, 79, 205);
  ExpectGlyph(*picture, 13, 30, 'E');
  for (int x = 0; x < kScreenWidth; ++x) {
    EXPECT_EQ(At(*picture, x, 0), 0);
    EXPECT_EQ(At(*picture, x, 39), 0);
    EXPECT_EQ(At(*picture, x, 440), 0);
    EXPECT_EQ(At(*picture, x, 479), 0);
  }
  const int cursor_y = 40 + 13 * 16;
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(At(*picture, 31 * 8 + k, cursor_y + 12), 0);
    EXPECT_EQ(At(*picture, 31 * 8 + k, cursor_y + 13), 7);
    EXPECT_EQ(At(*picture, 31 * 8 + k, cursor_y + 14), 7);
    EXPECT_EQ(At(*picture, 31 * 8 + k, cursor_y + 15), 0);
  }
}

}  // namespace
