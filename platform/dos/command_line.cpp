#include "platform/dos/command_line.h"

#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/video_mode.h"

namespace {

std::vector<std::string> g_args;  // argv[0] first
std::string g_program_name;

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
