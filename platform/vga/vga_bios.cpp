// The BIOS and DOS services of the intro: mode sets, the cursor, string
// output in the 8×16 font, the key-waiting test and the program's end.
#include <cstdint>
#include <string_view>

#include "platform/bios_font.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/screen_words.h"
#include "platform/vga.h"
#include "platform/vga/vga_planes.h"
#include "platform/vga/vga_retrace.h"
#include "platform/video_mode.h"

namespace {

constexpr std::uint8_t kGraphicsMode = 0x12;
constexpr std::uint8_t kTextMode = 3;
constexpr int kColumns = 80;
constexpr int kCellHeight = 16;
constexpr char kEndMark = '$';

int g_cursor_row = 0;
int g_cursor_column = 0;

void HomeCursor() {
  g_cursor_row = 0;
  g_cursor_column = 0;
}

// Light grey (colour 7) on black: the glyph's bits in planes 0 to 2, plane 3 clear.
void DrawCharacter(std::uint8_t character, int row, int column) {
  for (int r = 0; r < kCellHeight; ++r) {
    const int offset = (row * kCellHeight + r) * kColumns + column;
    if (offset >= kPlaneBytes) return;
    const std::uint8_t bits = kBiosFont8x16[character][r];
    const std::uint8_t light_grey[4] = {bits, bits, bits, 0};
    WritePlaneBytes(static_cast<std::uint16_t>(offset), light_grey);
  }
}

}  // namespace

void BiosSetVideoMode(std::uint8_t mode) {
  if (mode == kGraphicsMode) {
    ClearPlanes();
    HomeCursor();
    EnterGraphicsMode();
  } else if (mode == kTextMode) {
    HomeCursor();
    LeaveGraphicsMode();
  }
}

void BiosSetCursor(std::uint8_t row, std::uint8_t column) {
  g_cursor_row = row;
  g_cursor_column = column;
}

// Each row's part of the text is kept as one text.
void DosPrintString(const char* text) {
  const char* row_start = text;
  int start_column = g_cursor_column;
  for (; *text != kEndMark; ++text) {
    DrawCharacter(static_cast<std::uint8_t>(*text), g_cursor_row, g_cursor_column);
    if (++g_cursor_column >= kColumns || text[1] == kEndMark) {
      const std::string_view part(row_start, static_cast<std::size_t>(text + 1 - row_start));
      KeepScreenText(FixedPitchInkBox(8 * start_column, kCellHeight * g_cursor_row, 8, kCellHeight, part), 7,
                     part);
      row_start = text + 1;
      start_column = 0;
    }
    if (g_cursor_column >= kColumns) {
      g_cursor_column = 0;
      ++g_cursor_row;
    }
  }
}

bool BiosKeyWaiting() {
  return KeyPressed();
}

void ResetVga() {
  ClearPlanes();
  HomeCursor();
  ForgetRetrace();
}

void DosExit(std::uint8_t code) {
  Halt(code);
}
