#include "platform/window/full_screen.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

bool g_lookup_failed = false;

int NoteLookupFailure(Display*, XErrorEvent*) {
  g_lookup_failed = true;
  return 0;
}

// The window a running manager names on the root window, which names
// itself again; a manager gone leaves the first behind.
Window ManagerCheckWindow(Display* display, Window of) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1)
    named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  if (data != nullptr) XFree(data);
  return named;
}

bool ManagerRuns(Display* display) {
  const Window named = ManagerCheckWindow(display, DefaultRootWindow(display));
  if (named == 0) return false;
  // A window that is gone answers with an error, which must not end the run.
  XSync(display, False);
  g_lookup_failed = false;
  auto* const previous = XSetErrorHandler(NoteLookupFailure);
  const Window again = ManagerCheckWindow(display, named);
  XSync(display, False);
  XSetErrorHandler(previous);
  return !g_lookup_failed && again == named;
}

// The window's X display and window, where it is on X11 without a manager.
bool BareX11(SDL_Window* window, Display*& display, Window& x_window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  x_window = info.info.x11.window;
  return !ManagerRuns(display);
}

}  // namespace

void FillScreenWithoutManager(SDL_Window* window) {
  Display* display = nullptr;
  Window x_window = 0;
  if (!BareX11(window, display, x_window)) return;
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
  XMoveResizeWindow(display, x_window, screen.x, screen.y, static_cast<unsigned>(screen.w),
                    static_cast<unsigned>(screen.h));
  XRaiseWindow(display, x_window);
  XSync(display, False);
  // SDL takes the window's new size from the server's answer.
  SDL_PumpEvents();
}

void BackFromFullScreen(SDL_Window* window, int width, int height) {
  SDL_SetWindowSize(window, width, height);
  Display* display = nullptr;
  Window x_window = 0;
  if (!BareX11(window, display, x_window)) return;
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
  XMoveResizeWindow(display, x_window, screen.x + (screen.w - width) / 2, screen.y + (screen.h - height) / 2,
                    static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display, False);
  SDL_PumpEvents();
}
