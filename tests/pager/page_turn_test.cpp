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
    {kScanRight, 1, 1, 1, false},  // one page: the arrow is silent
    {'+', 1, 1, 1, true},          // ... while "+" and "=" wipe and redraw it
    {'=', 1, 1, 1, true},         {kScanLeft, 1, 3, 1, false},  {'-', 1, 3, 1, true},
    {kScanRight, 2, 3, 3, true},  {kScanRight, 3, 3, 3, false}, {'+', 3, 3, 3, true},
    {kScanLeft, 3, 3, 2, true},   {kScanHome, 1, 3, 1, true},   {kScanHome, 57, 57, 1, true},
    {kScanEnd, 3, 3, 3, true},    {kScanEnd, 1, 57, 57, true},  {'-', 10, 57, 9, true},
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
