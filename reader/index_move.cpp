/*
 * Works out a section index's next page and row from one key: the raw step comes first and may
 * leave the range, then rows wrap and pages are clamped.
 */
#include "reader/index_move.h"

#include "platform/dos_keys.h"

IndexMove MoveInIndex(char key, std::int16_t page, std::int16_t row, std::int16_t last_row,
                      std::int16_t last_page) {
  IndexMove move{page, row, 0, false};
  if (key == kScanDown) {
    ++move.row;
    move.toneHz = 350;
  } else if (key == kScanUp) {
    --move.row;
    move.toneHz = 450;
  } else if (key == kScanPgDn || key == kScanLeft) {
    move.wipe = page != 0;
    move.toneHz = 250;
    --move.page;
  } else if (key == kScanPgUp || key == kScanRight) {
    ++move.page;
    move.wipe = move.page <= last_page;
    move.toneHz = 300;
  } else if (key >= '1' && key <= '9') {
    move.row = static_cast<std::int16_t>(key - '1');
  }
  // A new page starts at its first row, since last_row belongs to the page being left.
  if (move.wipe) move.row = 0;
  if (move.row < 0) move.row = last_row;
  if (move.row > last_row) move.row = 0;
  if (move.page < 0) move.page = 0;
  if (move.page > last_page) move.page = last_page;
  return move;
}
