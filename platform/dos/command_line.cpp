#include <string>
#include <vector>

#include "platform/core/quoted_text.h"
#include "platform/core/run_state.h"
#include "platform/dos.h"
#include "platform/program.h"
#include "platform/trace.h"
#include "platform/video_mode.h"

namespace {

std::vector<std::string> g_args;  // argv[0] first
std::string g_program_name;

const char* CauseOf(std::int16_t code) {
  switch (code) {
    case kDosFileNotFound:
      return "file not found";
    case kDosPathNotFound:
      return "path not found";
    case kDosAccessDenied:
      return "access denied";
    case kDosReadError:
      return "read error";
    default:
      return "input/output error";
  }
}

}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
  g_args.clear();
  for (int i = 0; i < argc && argv != nullptr && argv[i] != nullptr; ++i) g_args.emplace_back(argv[i]);
  g_program_name = g_args.empty() ? std::string() : g_args[0].substr(g_args[0].find_last_of('/') + 1);
}

const char* ProgramName() {
  return g_program_name.empty() ? ProgramTitle() : g_program_name.c_str();
}

std::int16_t ParamCount() {
  return static_cast<std::int16_t>(g_args.empty() ? 0 : g_args.size() - 1);
}

ShortString<255> ParamStr(std::int16_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= g_args.size()) return {};
  return ShortString<255>(g_args[static_cast<std::size_t>(index)]);
}

void Halt(std::int16_t code) {
  throw ProgramEnd{code};
}

void RunTimeIoError(std::int16_t code, std::string_view file) {
  const std::string name(file);
  TraceEvent("ioerror", std::to_string(code) + " " + name);
  SetEndMessage(std::string(ProgramName()) + ": " + Shortened(name) + ": " + CauseOf(code) +
                " (run-time error " + std::to_string(code) + ")");
  throw ProgramEnd{code};
}
