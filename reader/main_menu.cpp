#include "reader/main_menu.h"

#include <cstdint>
#include <string_view>

#include "issue/issue_settings.h"
#include "kit/panels.h"
#include "kit/polish_text.h"
#include "kit/screen_areas.h"
#include "kit/screen_frames.h"
#include "platform/dos_keys.h"
#include "platform/graph.h"
#include "reader/menu_move.h"
#include "reader/open_section.h"
#include "reader/placed_text.h"
#include "reader/reader_keys.h"
#include "reader/reader_state.h"

namespace {

// A label of n characters starts at x = centre - 4n.
consteval PlacedText CentredOn(std::int16_t centre_x, std::int16_t y, std::string_view mazovia) {
  return Placed(static_cast<std::int16_t>(centre_x - 4 * static_cast<int>(mazovia.size())), y, 15, mazovia);
}
template <std::size_t N>
consteval PlacedText CentredOn(std::int16_t centre_x, std::int16_t y, const char (&utf8)[N]) {
  return CentredOn(centre_x, y, code_page::ToMazovia(utf8).View());
}

constexpr std::int16_t kLeftColumn = 136;
constexpr std::int16_t kMiddleColumn = 326;
constexpr std::int16_t kRightColumn = 516;

constexpr PlacedText kLabels[] = {
    CentredOn(kLeftColumn, 247, issue::kEditorOfSection1),
    CentredOn(kMiddleColumn, 247, issue::kEditorOfSection2),
    CentredOn(kRightColumn, 247, "CZYTELNICY"),
    CentredOn(kLeftColumn, 402, "NACZELNY"),
    CentredOn(kMiddleColumn, 402, "ZESPÓŁ REDAKCYJNY"),
    CentredOn(kRightColumn, 402, issue::kCoderHandle),
    CentredOn(321, 83, issue::kMenuAddressLine),
};

constexpr PlacedText kIssueTexts[] = {
    Placed(230, 18, 15, "NUMER 1                  LIPIEC / SIERPIEŃ 1994"),
    Placed(240, 44, 15, "KURSORY : poruszanie się po magu"),
    Placed(240, 54, 15, "ENTER   : wybór działu"),
};

// Under each tile, the frame of its label.
constexpr BevelFrame kLabelFrames[] = {
    {50, 240, 170, 20, true}, {240, 240, 170, 20, true}, {430, 240, 170, 20, true},
    {50, 396, 170, 20, true}, {240, 396, 170, 20, true}, {430, 396, 170, 20, true},
};

// The tiles are the menu's content, said by their names, which hold the
// labels under them; the magazine's name is the menu's title.
constexpr ScreenPart kMenuParts[] = {
    {20, 10, 210, 44, PartRole::Fixed, true},    PartOver(kLabelFrames[0], PartRole::Silent),
    PartOver(kLabelFrames[1], PartRole::Silent), PartOver(kLabelFrames[2], PartRole::Silent),
    PartOver(kLabelFrames[3], PartRole::Silent), PartOver(kLabelFrames[4], PartRole::Silent),
    PartOver(kLabelFrames[5], PartRole::Silent), {20, 100, 620, 440, PartRole::Main},
};

constexpr std::string_view kMenuKeys =
    "\r\x1b"
    "0123456RHPKM";
constexpr std::string_view kSectionKeys =
    "\r\x1b"
    "0123456R";

// The blue rows run down the screen with a light blue band ten rows ahead;
// what stays is the striped background.
void SweepBackground() {
  for (std::int16_t i = 0; i <= 240; ++i) {
    SetColor(1);
    Line(0, static_cast<std::int16_t>(2 * i), GetMaxX(), static_cast<std::int16_t>(2 * i));
    SetColor(9);
    Line(0, static_cast<std::int16_t>(2 * i + 10), GetMaxX(), static_cast<std::int16_t>(2 * i + 10));
  }
}

void DrawMenuOnce() {
  SweepBackground();
  DrawBevelFrames(kScreenFrames);
  SetColor(15);
  SetTextJustify(kCenterText, 1);
  SetTextStyle(kTriplexFont, 0, 1);
  SetUserCharSize(1, 1, 1, 1);
  OutTextXY(115, 30, "KWADRYNA");
  SetTextStyle(kSmallFont, 0, 1);
  SetUserCharSize(1, 1, 1, 1);
  OutTextXY(115, 54, "MAGAZINE");
  SetTextStyle(kDefaultFont, 0, 0);
  OutTextXY(320, 461, issue::kPublisherCredit);
  SetTextJustify(kLeftText, kTopText);
  DrawPlacedTexts(kIssueTexts);
}

void DrawTiles(std::int16_t selection) {
  SetTextStyle(kDefaultFont, 0, 0);
  SetColor(15);
  SetTextJustify(kLeftText, kTopText);
  DrawPlacedTexts(kLabels);
  DrawBevelFrames(kLabelFrames);
  for (const SectionRecord& s : SectionTable)
    DrawBevelFrame(s.tileX, s.tileY, s.tileWidth, s.tileHeight, s.tileBevel);
  SetTextJustify(kCenterText, 1);
  SetTextStyle(kSmallFont, 0, 0);
  for (std::int16_t n = 1; n <= kSectionCount; ++n) {
    const SectionRecord& s = Section(n);
    const std::int16_t colour = n == selection ? 15 : 2;
    SetUserCharSize(2, 1, 3, 1);
    SetColor(colour);
    OutTextXY(s.labelX, s.labelY, s.name.View());
    SetUserCharSize(1, 1, 3, 2);
    OutTextXY(static_cast<std::int16_t>(s.labelX + 75), static_cast<std::int16_t>(s.labelY + 35),
              std::string_view(&s.hotkey, 1));
  }
}

// Each tile opens its section by its digit, named by the section's name and
// the label under it.
void DeclareTiles(std::int16_t selection) {
  PointerArea tiles[kSectionCount];
  for (std::int16_t n = 1; n <= kSectionCount; ++n) {
    const SectionRecord& s = Section(n);
    PointerArea& tile = tiles[n - 1];
    tile = Area(s.tileX, s.tileY, s.tileX + s.tileWidth, s.tileY + s.tileHeight, {CharacterKey(s.hotkey)});
    tile.selected = n == selection;
    AppendAreaName(tile, s.name.View());
    AppendAreaName(tile, ", ");
    AppendAreaName(tile, kLabels[n - 1].text.View());
  }
  DeclarePointerAreas(tiles);
  DeclarePartsInFrame(kMenuParts);
}

}  // namespace

void MainMenu() {
  DrawMenuOnce();
  std::int16_t selection = kSectionCount;
  for (;;) {
    bool& bevel = Section(selection).tileBevel;
    bevel = !bevel;
    DrawTiles(selection);
    DeclareTiles(selection);
    WaitForLastKeyIn(kMenuKeys);
    bevel = !bevel;
    selection = MoveInMenu(LastKey, selection);
    if (!LastKeyIsOneOf(kSectionKeys)) continue;
    if (LastKey == kEscKey) return;
    OpenSection(selection);
  }
}
