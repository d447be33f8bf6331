// A page has no files of its own to keep: graphics snapshots are not written
// in a web build, and the page's screenshot button saves its canvas instead.
#include <cerrno>

#include "platform/machine/output_file.h"
#include "platform/outputs/png_file.h"

bool WritePngInto(OutputFile& file, const Framebuffer&) {
  errno = ENOTSUP;
  NoteWriteFailure(file);
  return false;
}
