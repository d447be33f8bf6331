#include "platform/window/clipboard_keeper.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/window/display_wait.h"

namespace {

// The manager takes the words within a few round trips; one that does not
// answer never holds the run up for longer.
constexpr Uint32 kMostWaitMs = 500;

// The manager's answer to the request, to `window`.
bool IsManagersAnswer(const SDL_Event& event, Window window, Atom manager) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  return x.type == SelectionNotify && x.xselection.requestor == window && x.xselection.selection == manager;
}

}  // namespace

void HandClipboardToManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return;
  Display* display = info.info.x11.display;
  const Window ours = info.info.x11.window;
  const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  if (XGetSelectionOwner(display, manager) == None || XGetSelectionOwner(display, clipboard) == None) return;
  // SDL answers the manager's questions for the words as it pumps; its
  // answer to this request is only seen as the X event it is.
  const Uint8 was = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  XConvertSelection(display, manager, XInternAtom(display, "SAVE_TARGETS", False), None, ours, CurrentTime);
  XFlush(display);
  const int connection = ConnectionNumber(display);
  bool answered = false;
  for (const Uint32 start = SDL_GetTicks(); !answered;) {
    const Uint32 waited = SDL_GetTicks() - start;
    if (waited >= kMostWaitMs) break;
    WaitForDisplay(connection, static_cast<int>(kMostWaitMs - waited));
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) > 0)
      answered = answered || IsManagersAnswer(event, ours, manager);
  }
  SDL_EventState(SDL_SYSWMEVENT, was);
}
