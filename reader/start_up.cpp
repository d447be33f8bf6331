#include "reader/start_up.h"

#include <cstdint>

#include "issue/access_code.h"
#include "kit/polish_text.h"
#include "kit/resource_check.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "reader/catalogue.h"
#include "reader/main_menu.h"
#include "reader/reader_keys.h"
#include "reader/reader_state.h"

void ReaderStartUp() {
  ResetReaderState();
  UsePolishTextStyle(kReaderTextStyle);
  if (!CheckResources()) ShowFileTrouble();
  HiddenUnlocked = false;
  ClrScr();
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, "");
  FillCatalogue();
  if (issue::AccessCodeMatches(ParamStr(1).View())) {
    HiddenUnlocked = true;
    Beep(3000, 100);
    ApplyHiddenSection();
  }
  MainMenu();
  ShutDown();
  Halt(0);
}

void ShutDown() {
  CloseGraph();
  ClrScr();
}
