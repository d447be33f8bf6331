#include "platform/video_mode.h"

#include "platform/backend.h"
#include "platform/core/run_state.h"
#include "platform/core/text_path.h"
#include "platform/framebuffer.h"
#include "platform/pointer_areas.h"
#include "platform/screen_words.h"
#include "platform/text_screen.h"
#include "platform/trace.h"

namespace {
bool g_graphics = false;
const char* g_title = "";
}  // namespace

void SetProgramTitle(const char* title) {
  g_title = title != nullptr ? title : "";
}

void ResetVideoMode() {
  g_graphics = false;
}

void EnterGraphicsMode() {
  ForgetPointerAreas();
  GraphicsModeBegins();
  Screen().fill(0);
  ForgetScreenWords();
  MarkScreenRowsChanged(0, kScreenHeight - 1);
  CurrentBackend().GraphicsMode(true, g_title);
  g_graphics = true;
  TraceEvent("graphics", "on");
}

void LeaveGraphicsMode() {
  if (!g_graphics) return;
  CurrentBackend().GraphicsMode(false, g_title);
  g_graphics = false;
  ForgetPointerAreas();
  ForgetScreenWords();
  ClearTextScreen();
  TraceEvent("graphics", "off");
  ShowTextScreen();
}

bool InGraphicsMode() {
  return g_graphics;
}

const char* ProgramTitle() {
  return g_title;
}
