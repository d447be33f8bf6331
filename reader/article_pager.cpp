#include "reader/article_pager.h"

#include <string_view>

#include "issue/decimal_text.h"
#include "kit/panels.h"
#include "kit/polish_text.h"
#include "kit/screen_areas.h"
#include "kit/screen_frames.h"
#include "platform/dos_keys.h"
#include "platform/graph.h"
#include "reader/article_loading.h"
#include "reader/reader_keys.h"
#include "reader/reader_state.h"

namespace {

constexpr std::int16_t kLinesPerPage = 20;
constexpr std::int16_t kFirstLineY = 115;

void ClearContentArea() {
  StripedFill(100, 430, 20, 610);
}
void ClearHeaderBar() {
  StripedFill(78, 94, 22, 610);
}
void ClearPageNumberBox() {
  StripedFill(452, 468, 12, 38);
}
void ClearPageCountBox() {
  StripedFill(452, 468, 602, 628);
}

// The tenth article of section 4 is set closer on its even pages and from
// page 9 on.
std::int16_t LinePitch(std::int16_t section, std::int16_t article, std::int16_t page) {
  const bool close_set = section == 4 && article == 9 && page != 1 && page != 3 && page != 5 && page != 7;
  return close_set ? 12 : 16;
}

void DrawPage(std::int16_t section, std::int16_t article, std::int16_t page, std::int16_t page_count) {
  const std::int16_t pitch = LinePitch(section, article, page);
  SetColor(15);
  SetTextStyle(kDefaultFont, 0, 0);
  SetTextJustify(kLeftText, kTopText);
  DrawPolishText(30, 82, 15, Slot(section, article).title);
  DrawPolishText(500, 82, 15, Slot(section, article).author);
  SetColor(15);
  SetTextJustify(kCenterText, 1);
  OutTextXY(615, 460, issue::DecimalText(page_count).View());
  OutTextXY(25, 460, issue::DecimalText(page).View());
  SetTextJustify(kLeftText, kTopText);
  for (std::int16_t k = 0; k < kLinesPerPage; ++k) {
    const auto line = static_cast<std::size_t>((page - 1) * kLinesPerPage + k);
    DrawPolishText(64, static_cast<std::int16_t>(kFirstLineY + pitch * k), 10, LineBuffer[line]);
  }
}

// "1" to "9" reach pages 1 to 9, "0" page 10; the page shown or one that does
// not exist does nothing.
void JumpByDigit(std::int16_t& page, std::int16_t page_count) {
  if (LastKey < '0' || LastKey > '9') return;
  const std::int16_t target = LastKey == '0' ? 10 : static_cast<std::int16_t>(LastKey - '0');
  if (target > page_count || target == page) return;
  Beep(370, 10);
  ClearPageNumberBox();
  ClearContentArea();
  page = target;
}

// One back on `back_key`, one on for the other key, each with its tone.
void StepWithTone(std::int16_t& value, char back_key, std::uint16_t back_hz, std::uint16_t on_hz) {
  if (LastKey == back_key) {
    --value;
    Beep(back_hz, 10);
  } else {
    ++value;
    Beep(on_hz, 10);
  }
}

void MoveArticle(std::int16_t& article, std::int16_t& page, std::int16_t count) {
  if (LastKey != kScanUp && LastKey != kScanDown) return;
  StepWithTone(article, kScanUp, 570, 650);
  if (article >= 0 && article <= count - 1) {
    ClearContentArea();
    ClearHeaderBar();
    ClearPageNumberBox();
    ClearPageCountBox();
    page = 1;
  }
  if (article < 0) article = 0;
  if (article > count - 1) article = static_cast<std::int16_t>(count - 1);
}

void TurnPage(std::int16_t& page, std::int16_t page_count) {
  if (LastKey != kScanLeft && LastKey != kScanRight) return;
  StepWithTone(page, kScanLeft, 350, 450);
  if (page >= 1 && page <= page_count) {
    ClearContentArea();
    ClearHeaderBar();
    ClearPageNumberBox();
  }
  if (page < 1) page = 1;
  if (page > page_count) page = page_count;
}

}  // namespace

void ReadArticle(const std::int16_t& section, std::int16_t& article) {
  StripedFill(100, 430, 20, 600);
  StripedFill(78, 94, 22, 600);
  const std::int16_t count = Section(section).articleCount;
  std::int16_t page = 1;
  for (;;) {
    LoadArticle(section, article);
    const auto page_count = static_cast<std::int16_t>(LastPageIndex + 1);
    DrawPage(section, article, page, page_count);
    // The header bar goes back; the text's left half turns back, its right half on.
    DeclareAreas({ActionArea(20, 76, 620, 96, {kEscStroke}, "powrót do menu działu"),
                  ActionArea(20, 100, 319, 430, {ExtendedKey(kScanLeft)}, "poprzednia strona"),
                  ActionArea(320, 100, 610, 430, {ExtendedKey(kScanRight)}, "następna strona")});
    // The page's lines come first; the header bar's title and author name it.
    DeclarePartsInFrame(
        {{20, kFirstLineY, 610, 430, PartRole::Lines, false, LinePitch(section, article, page)},
         PartOver(kScreenFrames[3], PartRole::Fixed, true)});
    WaitForLastKeyIn(
        "\x1b"
        "HPKM0123456789");
    JumpByDigit(page, page_count);
    MoveArticle(article, page, count);
    TurnPage(page, page_count);
    if (LastKey == kEscKey) break;
  }
  StripedFill(100, 430, 0, 610);
  ClearHeaderBar();
  ClearPageNumberBox();
  ClearPageCountBox();
  LastKey = ' ';
  CurrentArticle = article;
}
