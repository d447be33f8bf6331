// The window backend: an SDL2 window, keyboard and PC speaker; the terminal for
// text screens.
#include "platform/backends.h"

std::unique_ptr<Backend> MakeWindowBackend(const Settings&) {
  return nullptr;
}
