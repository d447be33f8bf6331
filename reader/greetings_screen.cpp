#include "reader/greetings_screen.h"

#include "issue/issue_settings.h"
#include "kit/panels.h"
#include "kit/polish_text.h"
#include "kit/screen_areas.h"
#include "kit/screen_frames.h"
#include "platform/graph.h"
#include "reader/placed_text.h"
#include "reader/reader_keys.h"
#include "reader/reader_state.h"

namespace {

struct Stroke {
  std::int16_t colour;
  std::int16_t x1, y1, x2, y2;
};

// Two leaning panels, their inner edges doubled in black.
constexpr Stroke kDrawing[] = {
    {9, 30, 170, 86, 414},   {9, 30, 170, 230, 120},  {0, 230, 120, 290, 310}, {0, 231, 120, 291, 310},
    {9, 610, 170, 550, 410}, {9, 610, 170, 410, 120}, {0, 410, 120, 350, 320}, {0, 409, 120, 349, 320},
    {0, 550, 410, 440, 414}, {0, 550, 411, 440, 415},
};

constexpr PlacedText kGreetings[] = {
    Placed(288, 150, 15, "Redakcja"),
    Placed(288, 170, 15, "KWADRYNA"),
    Placed(284, 190, 15, "pozdrawia"),
    Placed(276, 210, 15, "następujące"),
    Placed(300, 230, 15, "osoby"),
    Placed(292, 250, 15, "<══╩══>"),
    Placed(135, 160, 15, "Vortan"),
    Placed(103, 175, 15, "(Amiga section)"),
    Placed(90, 210, 8, issue::kGreetedName1),
    Placed(140, 230, 8, issue::kGreetedName2),
    Placed(105, 250, 8, issue::kGreetedName3),
    Placed(145, 270, 8, issue::kGreetedName4),
    Placed(195, 290, 8, issue::kGreetedName5),
    Placed(115, 310, 8, issue::kGreetedName6),
    Placed(430, 160, 8, issue::kGreetedName7),
    Placed(458, 190, 8, issue::kGreetedName8),
    Placed(482, 220, 8, issue::kGreetedName9),
    Placed(450, 250, 8, issue::kGreetedName10),
    Placed(400, 280, 8, issue::kGreetedName11),
    Placed(400, 310, 8, issue::kGreetedName12),
    Placed(460, 340, 8, issue::kGreetedName13),
    Placed(490, 370, 8, issue::kGreetedName14),
};

// The sentence in the middle first, then the two panels' columns of names,
// then the box below them; the ornament under the sentence says nothing.
constexpr ScreenPart kGreetingsParts[] = {
    PartOver(kScreenFrames[3], PartRole::Main, true),
    {271, 140, 399, 245, PartRole::Sentence},
    {271, 246, 399, 265, PartRole::Silent},
    {20, 150, 270, 190, PartRole::Sentence},
    {20, 191, 270, 325, PartRole::Main},
    {395, 140, 639, 390, PartRole::Main},
    {100, 330, 430, 400, PartRole::Sentence},
};

constexpr auto kVortanLine = MAZOVIA("Vortan PC & AMIGA oraz dla");
constexpr auto kLeaveLine = MAZOVIA("Naciśnij ESC aby powrocić do menu głównego.");

}  // namespace

void ShowGreetingsScreen() {
  for (const Stroke& s : kDrawing) {
    SetColor(s.colour);
    Line(s.x1, s.y1, s.x2, s.y2);
  }
  DrawBevelFrame(100, 330, 330, 18, false);
  DrawBevelFrame(100, 350, 330, 50, true);
  SetLineStyle(0, 0, 0);
  SetColor(15);
  SetTextStyle(kDefaultFont, 0, 0);
  // Centred both ways: the justification the main menu left in force.
  OutTextXY(320, 87, Section(5).name.View());
  SetTextJustify(kLeftText, kTopText);
  SetUserCharSize(4, 3, 1, 1);
  SetTextStyle(kDefaultFont, 0, 0);
  DrawPlacedTexts(kGreetings);
  ShortString<255> heading = issue::kGreetedName14.View();
  heading.Append(" GRETZ TO:");
  DrawPolishText(208, 336, 15, heading);
  DrawPolishText(140, 362, 8, kVortanLine.View());
  ShortString<255> pair = issue::kGreetedName15.View();
  pair.Append(" I ");
  pair.Append(issue::kGreetedName16.View());
  DrawPolishText(168, 382, 8, pair);
  DrawPolishText(90, 410, 15, kLeaveLine.View());
  DeclareWholePictureArea(kEscStroke, "powrót do menu głównego");
  DeclarePartsInFrame(kGreetingsParts);
  WaitForEscape();
}
