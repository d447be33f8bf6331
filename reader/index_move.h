// What a key does on a section's index: pure, so it can be table-tested.
#pragma once

#include <cstdint>

struct IndexMove {
  std::int16_t page;     // brought back into 0..last page
  std::int16_t row;      // wrapped within the page drawn
  std::uint16_t toneHz;  // the tone the key sounds, 0 for none
  bool wipe;             // the rows are wiped for another page
};

// Down and Up move a row, wrapping within the page drawn (rows 0..last_row);
// Page Down and Left go back a page, Page Up and Right forward, a move off the
// first or last page only sounding its tone; a digit 1 to 9 picks its row.
IndexMove MoveInIndex(char key, std::int16_t page, std::int16_t row, std::int16_t last_row,
                      std::int16_t last_page);
