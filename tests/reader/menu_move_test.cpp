#include "reader/menu_move.h"

#include <gtest/gtest.h>

#include "platform/dos_keys.h"

namespace {

struct MenuCase {
  char key;
  std::int16_t selection;
  std::int16_t selectionAfter;
};

// The tiles: 1 2 3 above, 4 5 6 below.
constexpr MenuCase kMoves[] = {
    {kScanUp, 5, 2},    {kScanUp, 2, 2},                  // the top row stays
    {kScanDown, 2, 5},  {kScanDown, 6, 6},                // the bottom row stays
    {kScanLeft, 4, 3},  {kScanLeft, 1, 1},                // left runs back through the rows, to 1
    {kScanRight, 3, 4}, {kScanRight, 6, 6},               // right runs on, to 6
    {'1', 6, 1},        {'6', 1, 6},        {'4', 4, 4},  // a digit picks its tile
    {'7', 2, 2},        {'0', 3, 3},        {kEscKey, 5, 5}, {'\r', 4, 4}, {kScanIns, 1, 1},
};

TEST(MoveInMenu, Selection) {
  for (const MenuCase& c : kMoves) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " on tile " << c.selection);
    EXPECT_EQ(MoveInMenu(c.key, c.selection), c.selectionAfter);
  }
}

}  // namespace
