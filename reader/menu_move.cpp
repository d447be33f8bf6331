/*
 * Turns one key into the main menu's next selection, by arithmetic on a grid of three columns.
 */
#include "reader/menu_move.h"

#include "platform/dos_keys.h"
#include "reader/reader_state.h"

std::int16_t MoveInMenu(char key, std::int16_t selection) {
  if (key >= '1' && key <= '6') return static_cast<std::int16_t>(key - '0');
  if (key == kScanUp && selection > 3)
    selection -= 3;
  else if (key == kScanDown && selection < 4)
    selection += 3;
  else if (key == kScanLeft)
    selection -= 1;
  else if (key == kScanRight)
    selection += 1;
  // Only left and right can overstep: 0 becomes 1 again, and 7 becomes 6.
  if (selection < 1) selection = 1;
  if (selection > kSectionCount) selection = kSectionCount;
  return selection;
}
