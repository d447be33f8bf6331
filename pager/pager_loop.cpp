#include "pager/pager_loop.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "kit/panels.h"
#include "kit/polish_text.h"
#include "kit/screen_areas.h"
#include "kit/screen_frames.h"
#include "pager/load_pager_file.h"
#include "pager/page_turn.h"
#include "platform/console.h"
#include "platform/dos_keys.h"
#include "platform/graph.h"

namespace {

constexpr std::int16_t kTextColour = 10;
constexpr std::uint16_t kPageToneHz = 450;
constexpr std::int16_t kFirstLineY = 120;
constexpr std::int16_t kLinePitch = 20;

std::int16_t PagerPage = 1;  // NOLINT(readability-identifier-naming): the program's own name

// A page number as the boxes show it: decimal, at most three digits.
ShortString<3> NumberText(std::int16_t n) {
  char digits[8] = {};
  const auto result = std::to_chars(digits, digits + sizeof digits, n);
  return std::string_view(digits, static_cast<std::size_t>(result.ptr - digits));
}

void DrawPage(ShortString<3> count_text) {
  SetTextJustify(kLeftText, kTopText);
  for (int j = 0; j < kLinesPerPage; ++j) {
    const int line = (PagerPage - 1) * kLinesPerPage + j;
    if (line < kPagerLineCount)
      DrawPolishText(64, static_cast<std::int16_t>(kFirstLineY + kLinePitch * j), kTextColour,
                     PagerLines[line]);
  }
  StripedFill(451, 468, 11, 39);
  SetTextJustify(kCenterText, kCenterText);
  SetColor(kTextColour);
  OutTextXY(25, 461, NumberText(PagerPage).View());
  OutTextXY(615, 461, count_text.View());
}

// Takes every waiting key; of those typed meanwhile only the last one counts.
char WaitForPagerKey() {
  char last_key = ' ';
  for (;;) {
    while (KeyPressed()) last_key = ReadKey();
    if (IsPagerKey(last_key)) return last_key;
  }
}

// Repaints the text area top to bottom; the tone ends after the first twenty pairs.
void WipeTextArea() {
  for (std::int16_t r = 119; r <= 429; r = static_cast<std::int16_t>(r + 2)) {
    SetColor(0);
    Line(54, r, 590, r);
    SetColor(1);
    Line(54, static_cast<std::int16_t>(r + 1), 590, static_cast<std::int16_t>(r + 1));
    if (r > 155) NoSound();
  }
}

}  // namespace

void PagerLoop() {
  PagerPage = 1;
  const ShortString<3> count_text = NumberText(PagerPageCount);
  for (;;) {
    DrawPage(count_text);
    // The picture's left half pages back, its right half on.
    DeclareAreas({ActionArea(0, 0, 319, 479, {CharacterKey('-')}, "poprzednia strona"),
                  ActionArea(320, 0, 639, 479, {CharacterKey('+')}, "następna strona")});
    // The file's lines first; the title line names the screen.
    DeclarePartsInFrame({{54, kFirstLineY, 590, 440, PartRole::Lines, false, kLinePitch},
                         PartOver(kScreenFrames[1], PartRole::Fixed, true)});
    const char key = WaitForPagerKey();
    if (key == kEscKey) return;
    const PageTurn turn = TurnPage(key, PagerPage, PagerPageCount);
    Sound(kPageToneHz);
    if (turn.wipe) {
      WipeTextArea();
    } else {
      NoSound();
    }
    PagerPage = turn.page;
  }
}
