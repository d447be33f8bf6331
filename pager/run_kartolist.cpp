#include "pager/run_kartolist.h"

#include <cstdint>
#include <string_view>

#include "issue/disk_files.h"
#include "kit/polish_text.h"
#include "kit/resource_check.h"
#include "pager/exit_banner.h"
#include "pager/kartolist_help.h"
#include "pager/load_pager_file.h"
#include "pager/show_pager.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/drawing_time.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "platform/video_mode.h"

namespace {

// Every even row blue; the odd ones keep the black of the cleared screen.
void DrawBackground() {
  SetColor(1);
  for (std::int16_t i = 0; i <= 240; ++i)
    Line(0, static_cast<std::int16_t>(2 * i), 640, static_cast<std::int16_t>(2 * i));
}

// The file named on the command line, or the disk's own.
ShortString<255> AskedFile() {
  return ParamCount() >= 1 ? ParamStr(1) : ShortString<255>(issue::kDefaultPagerFile);
}

void StartKartolist() {
  UsePolishTextStyle(kKartolistTextStyle);
  ClrScr();
  if (!CheckResources()) ShowFileTrouble();
  // The window opens with its title naming the file.
  NameShownFile(AskedFile().View());
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, "c:\\bp\\bgi");
  // Its page turn sounds and sweeps only as long as its lines take to draw.
  ModelDrawingTime();
  PagerFileName = AskedFile();
  DrawBackground();
  // A file that is not there ends the run with "file not found" however it
  // ends, by a key at the banner or before one (input spent, window closed).
  try {
    ShowPager();
    ShowExitBanner();
  } catch (const ProgramEnd& end) {
    if (end.code != 0 || !PagerFileMissing) throw;
  }
  if (PagerFileMissing) {
    const std::string_view shown[] = {PagerFileName.View()};
    HaltFilesMissing(shown);
  }
  Halt(0);
}

}  // namespace

int RunKartolist(int argc, const char* const* argv, BackendMaker showing) {
  SetProgramHelp(kKartolistHelp);
  TakeDroppedFiles();
  return RunProgram("Kartolist", argc, argv, StartKartolist, showing);
}

int RunKartolist(int argc, const char* const* argv) {
  return RunKartolist(argc, argv, nullptr);
}
