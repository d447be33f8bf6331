#include "platform/framebuffer.h"

Framebuffer& Screen() {
  static Framebuffer screen{};
  return screen;
}
