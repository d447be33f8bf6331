#include "platform/window/display_wait.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <poll.h>

int DisplayConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return -1;
  if (info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}

bool WaitForDisplay(int connection, int timeout_ms) {
  if (connection >= 0) {
    pollfd watched{connection, POLLIN, 0};
    return poll(&watched, 1, timeout_ms) != 0;
  }
  // SDL's own wait pumps what it waited for into its queue.
  if (timeout_ms != 0) SDL_WaitEventTimeout(nullptr, timeout_ms);
  return timeout_ms == 0;
}
