#include "platform/window/x_faults.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

#include "platform/backend.h"

namespace {

// The first X error of the run: 0, or its code.
int g_error_code = 0;
std::string g_error_text;

int NoteXError(Display* display, XErrorEvent* error) {
  if (g_error_code != 0) return 0;
  g_error_code = error->error_code;
  char text[160] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  g_error_text = text;
  return 0;
}

[[noreturn]] int ServerLost(Display*) {
  EndRunAtOnce(1, "the connection to the X server is lost");
}

}  // namespace

void WatchXFaults() {
  g_error_code = 0;
  XSetErrorHandler(NoteXError);
  XSetIOErrorHandler(ServerLost);
}

bool WindowDestroyedByXFault() {
  const int code = g_error_code;
  if (code == 0) return false;
  g_error_code = 0;
  // The window is gone (another client destroyed it): closed, as by its user.
  if (code == BadWindow || code == BadDrawable) return true;
  throw BackendFailure{"X error: " + g_error_text};
}

void LetTheWindowGo(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return;
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = info.info.x11.display;
  unmapped.xunmap.event = info.info.x11.window;
  unmapped.xunmap.window = info.info.x11.window;
  XPutBackEvent(info.info.x11.display, &unmapped);
}
