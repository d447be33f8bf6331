#include "reader/index_move.h"

#include <gtest/gtest.h>

#include "platform/dos_keys.h"

namespace {

struct IndexCase {
  char key;
  std::int16_t page;
  std::int16_t row;
  std::int16_t lastRow;
  std::int16_t lastPage;
  IndexMove after;
};

constexpr IndexCase kMoves[] = {
    {kScanDown, 0, 3, 13, 1, {0, 4, 350, false}},
    {kScanDown, 0, 13, 13, 1, {0, 0, 350, false}},  // the last row wraps to the first
    {kScanUp, 1, 2, 5, 1, {1, 1, 450, false}},
    {kScanUp, 1, 0, 5, 1, {1, 5, 450, false}},  // ... and the first to the page's last
    {kScanPgDn, 1, 4, 5, 1, {0, 0, 250, true}},
    {kScanLeft, 1, 4, 5, 1, {0, 0, 250, true}},
    {kScanPgDn, 0, 4, 13, 1, {0, 4, 250, false}},  // before the first page: only the tone
    {kScanPgUp, 0, 7, 13, 1, {1, 0, 300, true}},
    {kScanRight, 0, 7, 13, 1, {1, 0, 300, true}},
    {kScanRight, 1, 2, 5, 1, {1, 2, 300, false}},  // past the last page: only the tone
    {kScanPgUp, 0, 2, 4, 0, {0, 2, 300, false}},   // one page only
    {'1', 0, 7, 13, 1, {0, 0, 0, false}},
    {'9', 0, 0, 13, 1, {0, 8, 0, false}},
    {'9', 1, 0, 5, 1, {1, 0, 0, false}},  // a digit past the page's rows wraps to the first
    {'\r', 0, 6, 13, 1, {0, 6, 0, false}},
    {kEscKey, 1, 3, 5, 1, {1, 3, 0, false}},
    {'0', 0, 2, 13, 0, {0, 2, 0, false}},
    {' ', 0, 2, 13, 0, {0, 2, 0, false}},
};

TEST(MoveInIndex, PageRowToneAndWipe) {
  for (const IndexCase& c : kMoves) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " on page " << c.page << " row " << c.row);
    const IndexMove move = MoveInIndex(c.key, c.page, c.row, c.lastRow, c.lastPage);
    EXPECT_EQ(move.page, c.after.page);
    EXPECT_EQ(move.row, c.after.row);
    EXPECT_EQ(move.toneHz, c.after.toneHz);
    EXPECT_EQ(move.wipe, c.after.wipe);
  }
}

}  // namespace
