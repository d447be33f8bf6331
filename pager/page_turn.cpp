#include "pager/page_turn.h"

bool IsPagerKey(char key) {
  switch (key) {
    case kEscKey:
    case '+':
    case '=':
    case kRightKey:
    case '-':
    case kLeftKey:
    case kHomeKey:
    case kEndKey:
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
    case kRightKey:
      return static_cast<std::int16_t>(page + 1);
    case '-':
    case kLeftKey:
      return static_cast<std::int16_t>(page - 1);
    case kHomeKey:
      return 1;
    default:  // kEndKey
      return page_count;
  }
}

}  // namespace

PageTurn TurnPage(char key, std::int16_t page, std::int16_t page_count) {
  std::int16_t asked = PageAsked(key, page, page_count);
  const bool past_first = key == kLeftKey && asked == 0;
  const bool past_last = key == kRightKey && asked == page_count + 1;
  if (asked > page_count) asked = page_count;
  if (asked < 1) asked = 1;
  return {asked, !(past_first || past_last)};
}
