// The logo intro: the credit at the bottom, then the turning wireframe word,
// one frame per display refresh, until a key waits.
#include "intro/run_intro.h"

#include "intro/data_block.h"
#include "intro/frame.h"
#include "intro/intro_help.h"
#include "intro/line_drawer.h"
#include "platform/pointer_areas.h"
#include "platform/program.h"
#include "platform/vga.h"

namespace intro {
namespace {

constexpr std::uint8_t kGraphicsMode = 0x12;
constexpr std::uint8_t kTextMode = 3;
constexpr std::uint8_t kCreditRow = 25;
constexpr std::uint8_t kCreditColumn = 30;
constexpr std::uint8_t kReturnCode = 1;

}  // namespace

void IntroProgram() {
  LoadProgramImage();
  BiosSetVideoMode(kGraphicsMode);
  BiosSetCursor(kCreditRow, kCreditColumn);
  DosPrintString(data.credit);
  // A tap anywhere is a key.
  DeclareWholePictureArea(KeyStroke{' ', 0}, "dalej");
  ConvertStrokeTable();
  do {
    colour = kEraseColour;
    DrawStrokes();
    TransformFigure();
    colour = kDrawColour;
    DrawStrokes();
    WaitForRetrace();
    AdvanceAngle();
  } while (!BiosKeyWaiting());
  BiosSetVideoMode(kTextMode);
  DosExit(kReturnCode);
}

}  // namespace intro

int RunIntro(int argc, const char* const* argv, BackendMaker showing) {
  SetProgramHelp(kIntroHelp);
  return RunProgram("KWADRYNA intro", argc, argv, intro::IntroProgram, showing);
}

int RunIntro(int argc, const char* const* argv) {
  return RunIntro(argc, argv, nullptr);
}
