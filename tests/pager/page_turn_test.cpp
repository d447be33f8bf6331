#include "pager/page_turn.h"

#include <gtest/gtest.h>

namespace {

struct TurnCase {
  char key;
  std::int16_t page;
  std::int16_t pageCount;
  std::int16_t pageAfter;
  bool wipe;
};

constexpr TurnCase kTurns[] = {
    {kRightKey, 1, 1, 1, false},  // one page: the arrow is silent
    {'+', 1, 1, 1, true},         // ... while "+" and "=" wipe and redraw it
    {'=', 1, 1, 1, true},        {kLeftKey, 1, 3, 1, false},  {'-', 1, 3, 1, true},
    {kRightKey, 2, 3, 3, true},  {kRightKey, 3, 3, 3, false}, {'+', 3, 3, 3, true},
    {kLeftKey, 3, 3, 2, true},   {kHomeKey, 1, 3, 1, true},   {kHomeKey, 57, 57, 1, true},
    {kEndKey, 3, 3, 3, true},    {kEndKey, 1, 57, 57, true},  {'-', 10, 57, 9, true},
};

TEST(TurnPage, PageAndWipe) {
  for (const TurnCase& c : kTurns) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " on page " << c.page << " of " << c.pageCount);
    const PageTurn turn = TurnPage(c.key, c.page, c.pageCount);
    EXPECT_EQ(turn.page, c.pageAfter);
    EXPECT_EQ(turn.wipe, c.wipe);
  }
}

TEST(IsPagerKey, CapitalsActAsScanCodes) {
  for (char key : {'\x1b', '+', '=', '-', 'M', 'K', 'G', 'O'}) EXPECT_TRUE(IsPagerKey(key)) << key;
  for (char key : {'m', 'k', 'g', 'o', 'H', 'P', 'I', 'Q', ' ', '\r', '\0'})
    EXPECT_FALSE(IsPagerKey(key)) << key;
}

}  // namespace
