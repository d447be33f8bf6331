#include "platform/machine/screen_mode.h"

namespace {
bool g_graphics = false;
}  // namespace

bool InGraphicsMode() {
  return g_graphics;
}

void NoteGraphicsMode(bool on) {
  g_graphics = on;
}
