#include "platform/video_mode.h"

#include <string>

#include "platform/console/text_path.h"
#include "platform/framebuffer.h"
#include "platform/machine/current_run.h"
#include "platform/machine/quoted_text.h"
#include "platform/machine/screen_mode.h"
#include "platform/pointer_areas.h"
#include "platform/screen_words.h"
#include "platform/text_screen.h"
#include "platform/trace.h"

namespace {
const char* g_title = "";
std::string g_title_with_file;  // empty: no file named
}  // namespace

void SetProgramTitle(const char* title) {
  g_title = title != nullptr ? title : "";
  g_title_with_file.clear();
}

void NameShownFile(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A hostile name shows as what it is, never as a title turned around.
  g_title_with_file = std::string(g_title) + ": " + Escaped(name);
}

void ResetVideoMode() {
  NoteGraphicsMode(false);
}

void EnterGraphicsMode() {
  ForgetPointerAreas();
  GraphicsModeBegins();
  Screen().fill(0);
  ForgetScreenWords();
  MarkScreenRowsChanged(0, kScreenHeight - 1);
  CurrentRun().GraphicsMode(true);
  NoteGraphicsMode(true);
  TraceEvent("graphics", "on");
}

void LeaveGraphicsMode() {
  if (!InGraphicsMode()) return;
  CurrentRun().GraphicsMode(false);
  NoteGraphicsMode(false);
  ForgetPointerAreas();
  ForgetScreenWords();
  ClearTextScreen();
  TraceEvent("graphics", "off");
  ShowTextScreen();
}

const char* ProgramTitle() {
  return g_title_with_file.empty() ? g_title : g_title_with_file.c_str();
}
