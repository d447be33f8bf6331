#include "platform/machine/text_picture.h"

#include <cstddef>
#include <cstdint>

#include "platform/bios_font.h"

namespace {

constexpr std::uint8_t kLightGrey = 7;
constexpr std::uint8_t kBlack = 0;
// The BIOS's default cursor: the cell's two lowest scan lines but one.
constexpr int kCursorFirstLine = 13;
constexpr int kCursorLastLine = 14;

std::uint8_t* PixelRow(Framebuffer& picture, int y) {
  return picture.data() + static_cast<std::size_t>(y) * kScreenWidth;
}

void DrawCell(Framebuffer& picture, int row, int column, std::uint8_t character) {
  for (int line = 0; line < kTextCellHeight; ++line) {
    const std::uint8_t bits = kBiosFont8x16[character][line];
    std::uint8_t* out =
        PixelRow(picture, kTextPictureTop + row * kTextCellHeight + line) + column * kTextCellWidth;
    for (int k = 0; k < kTextCellWidth; ++k) out[k] = (bits & (0x80 >> k)) != 0 ? kLightGrey : kBlack;
  }
}

void DrawCursor(Framebuffer& picture, int row, int column) {
  for (int line = kCursorFirstLine; line <= kCursorLastLine; ++line) {
    std::uint8_t* out =
        PixelRow(picture, kTextPictureTop + row * kTextCellHeight + line) + column * kTextCellWidth;
    for (int k = 0; k < kTextCellWidth; ++k) out[k] = kLightGrey;
  }
}

}  // namespace

void DrawTextPicture(const TextScreen& screen, Framebuffer& picture) {
  picture.fill(kBlack);
  for (int row = 0; row < kTextRows; ++row)
    for (int column = 0; column < kTextColumns; ++column)
      DrawCell(picture, row, column, screen.cells[row][column]);
  if (screen.cursorRow >= 0 && screen.cursorRow < kTextRows && screen.cursorColumn >= 0 &&
      screen.cursorColumn < kTextColumns)
    DrawCursor(picture, screen.cursorRow, screen.cursorColumn);
}
