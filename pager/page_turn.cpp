#include "pager/page_turn.h"

bool IsPagerKey(char key) {
  switch (key) {
    case kEscKey:
    case '+':
    case '=':
    case kScanRight:
    case '-':
    case kScanLeft:
    case kScanHome:
    case kScanEnd:
      return true;
    default:
      return false;
  }
}

namespace {

std::int16_t PageAsked(char key, std::int16_t page, std::int16_t page_count) {
  switch (key) {
    case '+':
    case '=':
    case kScanRight:
      return static_cast<std::int16_t>(page + 1);
    case '-':
    case kScanLeft:
      return static_cast<std::int16_t>(page - 1);
    case kScanHome:
      return 1;
    default:  // kScanEnd
      return page_count;
  }
}

}  // namespace

PageTurn TurnPage(char key, std::int16_t page, std::int16_t page_count) {
  std::int16_t asked = PageAsked(key, page, page_count);
  const bool past_first = key == kScanLeft && asked == 0;
  const bool past_last = key == kScanRight && asked == page_count + 1;
  if (asked > page_count) asked = page_count;
  if (asked < 1) asked = 1;
  return {asked, !(past_first || past_last)};
}
