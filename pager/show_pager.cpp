#include "pager/show_pager.h"

#include <string_view>

#include "issue/issue_settings.h"
#include "kit/panels.h"
#include "kit/polish_text.h"
#include "kit/screen_frames.h"
#include "pager/load_pager_file.h"
#include "pager/pager_loop.h"
#include "platform/code_page.h"
#include "platform/graph.h"

namespace {

constexpr std::int16_t kHeadingColour = 10;
constexpr std::int16_t kInfoColour = 15;
constexpr std::int16_t kKeyHelpColour = 7;

constexpr std::string_view kLeftArrow = "\x1b";
constexpr std::string_view kRightArrow = "\x1a";
constexpr auto kPreviousPageHelp = MAZOVIA(" poprzednia strona   ESC: wyjście do systemu");
constexpr auto kNextPageHelp = MAZOVIA(" następna strona");

ShortString<255> TitleLine() {
  ShortString<255> line(std::string_view("Kartolister v 1.1"));
  line.Append("             ");  // thirteen blanks
  line.Append(issue::kRightsNotice);
  return line;
}

ShortString<255> KeyHelp(std::string_view arrow, std::string_view help) {
  ShortString<255> line = arrow;
  line.Append(help);
  return line;
}

}  // namespace

void ShowPager() {
  DrawBevelFrames(kScreenFrames);

  SetColor(kHeadingColour);
  SetTextJustify(kCenterText, kCenterText);
  SetTextStyle(kTriplexFont, 0, 0);
  OutTextXY(115, 30, "KWADRYNA");
  SetTextStyle(kSmallFont, 0, 0);
  OutTextXY(115, 54, "MAGAZINE");

  SetTextJustify(kLeftText, kTopText);
  SetTextStyle(kDefaultFont, 0, 0);
  DrawPolishText(230, 18, kInfoColour, TitleLine());
  DrawPolishText(208, 457, kInfoColour, issue::kProgrammingCredit.View());
  DrawPolishText(72, 83, kInfoColour, issue::kPagerAddressLine.View());
  DrawPolishText(240, 44, kKeyHelpColour, KeyHelp(kLeftArrow, kPreviousPageHelp));
  DrawPolishText(240, 54, kKeyHelpColour, KeyHelp(kRightArrow, kNextPageHelp));

  LoadPagerFile(PagerFileName);
  PagerLoop();
}
