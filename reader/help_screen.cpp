#include "reader/help_screen.h"

#include "kit/panels.h"
#include "kit/screen_areas.h"
#include "kit/screen_frames.h"
#include "platform/graph.h"
#include "reader/placed_text.h"
#include "reader/reader_keys.h"

namespace {

// The leading spaces of the key lines align their colons; rows 235 and 295
// stay empty between the three groups.
constexpr PlacedText kHelpTexts[] = {
    Placed(112, 128, 10, "Dla osób, które mają kłopoty z obsługą maga mały opis"),
    Placed(228, 143, 10, "podstawowych klawiszy :"),
    Placed(65, 185, 8, "W menu głównym:"),
    Placed(65, 205, 14, "    kursory + ENTER    : wybór działu"),
    Placed(65, 220, 14, "    klawisze od 1 do 6 : jak wyżej tylko szybciej"),
    Placed(65, 250, 8, "W menu działu:"),
    Placed(65, 265, 14, "    kursory góra/dół   : przesuwanie znacznika textu"),
    Placed(65, 280, 14, "    ENTER              : wybranie artykułu"),
    Placed(65, 310, 8, "Podczas czytania artykułu:"),
    Placed(65, 325, 14, "    kursory lewo/prawo : zmiana stron"),
    Placed(65, 340, 14, "    kursory góra/dół   : zmiana artykułu"),
    Placed(65, 355, 14, "    klawisze 1 do 0    : szybka zmiana stron od 1 do 10"),
    Placed(80, 396, 10, "Jeśli przeczytałeś już wszystko, a co ważniejsze zrozumialeś"),
    Placed(136, 411, 10, "to naciśnij ESC aby powrocić do menu głównego."),
};

}  // namespace

void ShowHelpScreen() {
  SetColor(15);
  SetTextStyle(kDefaultFont, 0, 0);
  SetTextJustify(kLeftText, kTopText);
  OutTextXY(300, 84, "POMOC");
  SetUserCharSize(4, 3, 1, 1);
  DrawBevelFrame(50, 122, 540, 34, false);
  DrawBevelFrame(50, 162, 540, 221, true);
  DrawBevelFrame(50, 390, 540, 34, false);
  SetTextStyle(kDefaultFont, 0, 0);
  DrawPlacedTexts(kHelpTexts);
  DeclareWholePictureArea(kEscStroke, "powrót do menu głównego");
  DeclarePartsInFrame(
      {PartOver(kScreenFrames[3], PartRole::Main, true), {20, 100, 620, 430, PartRole::Main}});
  WaitForEscape();
}
