#include "reader/start_up.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "reader/access_code.h"
#include "reader/catalogue.h"
#include "reader/main_menu.h"
#include "reader/reader_keys.h"
#include "reader/reader_state.h"
#include "reader/resource_check.h"

void ReaderStartUp() {
  ResetReaderState();
  if (!CheckResources()) ShowFileTrouble();
  HiddenUnlocked = false;
  ClrScr();
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, "");
  FillCatalogue();
  if (AccessCodeMatches(ParamStr(1))) {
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
