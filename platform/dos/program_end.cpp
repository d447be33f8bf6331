// The program's end: Halt, and the run-time I/O error.
#include <string>

#include "platform/dos.h"
#include "platform/dos/command_line.h"
#include "platform/machine/quoted_text.h"
#include "platform/program_exit.h"
#include "platform/terminal/user_lines.h"
#include "platform/trace.h"
#include "platform/translation.h"

namespace {

const char* CauseOf(std::int16_t code) {
  switch (code) {
    case kDosFileNotFound:
      return Translated("file not found");
    case kDosPathNotFound:
      return Translated("path not found");
    case kDosAccessDenied:
      return Translated("access denied");
    case kDosReadError:
      return Translated("read error");
    default:
      return Translated("input/output error");
  }
}

}  // namespace

void Halt(std::int16_t code) {
  throw ProgramEnd{code};
}

void RunTimeIoError(std::int16_t code, std::string_view file) {
  const std::string name(file);
  TraceEvent("ioerror", std::to_string(code) + " " + name);
  SetEndMessage(std::string(ProgramName()) + ": " + Shortened(name) + ": " + CauseOf(code) +
                Translated(" (run-time error ") + std::to_string(code) + ")");
  throw ProgramEnd{code};
}
