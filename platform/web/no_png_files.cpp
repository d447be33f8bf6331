// A page has no files of its own to keep: graphics snapshots are not written
// in a web build, and the page's screenshot button saves its canvas instead.
#include "platform/snapshot.h"

bool WritePng(const std::string&, const Framebuffer&) {
  return false;
}
