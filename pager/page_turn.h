// What a page key does to the page shown: pure, so it can be table-tested.
#pragma once

#include <cstdint>

#include "platform/dos_keys.h"

// Esc, "+", "=", "-" and the scan codes of the arrows, Home and End.
bool IsPagerKey(char key);

struct PageTurn {
  std::int16_t page;  // brought back into 1..page count
  bool wipe;          // the text area is wiped; otherwise the tone stops at once
};

// For every pager key but Esc. An arrow that points past the first or last
// page turns nothing and wipes nothing; "+", "=", "-", Home and End always wipe.
PageTurn TurnPage(char key, std::int16_t page, std::int16_t page_count);
