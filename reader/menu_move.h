// What a key does to the main menu's selection: pure, so it can be table-tested.
#pragma once

#include <cstdint>

// Up and down move by a row of three, left and right through 1 to 6, never off
// the grid; a digit 1 to 6 selects its tile. Any other key keeps the selection.
std::int16_t MoveInMenu(char key, std::int16_t selection);
