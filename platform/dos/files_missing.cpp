#include <unistd.h>

#include <climits>
#include <string>

#include "platform/dos.h"
#include "platform/dos/command_line.h"
#include "platform/machine/quoted_text.h"
#include "platform/program_exit.h"
#include "platform/terminal/user_lines.h"
#include "platform/translation.h"

namespace {

std::string CurrentFolder() {
  char folder[PATH_MAX];
  return getcwd(folder, sizeof folder) != nullptr ? std::string(folder) : std::string(".");
}

}  // namespace

void HaltFilesMissing(std::span<const std::string_view> names) {
  std::string missing;
  bool here = false;
  for (std::string_view name : names) {
    if (FindFirst(name, kArchiveAttr) == kDosOk) continue;
    missing += missing.empty() ? "" : ", ";
    missing += Shortened(name);
    here = here || !name.starts_with('/');
  }
  // Found by now (put there while the program waited): the line still says
  // what the program did not find.
  if (missing.empty()) {
    for (std::string_view name : names) missing += (missing.empty() ? "" : ", ") + Shortened(name);
    here = true;
  }
  std::string message = std::string(ProgramName()) + Translated(": missing ") + missing;
  if (here) message += Translated(" (looked for in ") + Shortened(CurrentFolder()) + ")";
  SetEndMessage(message);
  throw ProgramEnd{kDosFileNotFound};
}
