// Any bytes as the settings file: the settings are read without a fault, and
// what is said about them is a few lines of plain text (user text quoted and
// escaped), however many bad lines the file holds.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "platform/code_page.h"
#include "platform/settings.h"

namespace {

// Three bad lines and a count, a line for each checked setting, the file's own.
constexpr std::size_t kMaxWarnings = 3 + 1 + 4 + 1;

bool IsPlainText(std::string_view line) {
  for (std::size_t pos = 0; pos < line.size();) {
    const long c = code_page::DecodeUtf8(line, pos);
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    EnterScratchFolder("kw-fuzz-settings");
    std::filesystem::create_directories("config/kwadryna");
    setenv("XDG_CONFIG_HOME", (std::filesystem::current_path() / "config").c_str(), 1);
    for (const char* name : {"KWADRYNA_VIDEO", "KWADRYNA_KEYS", "KWADRYNA_SCALE", "KWADRYNA_FULLSCREEN",
                             "KWADRYNA_SOUND", "KWADRYNA_VOLUME", "KWADRYNA_SNAPDIR", "KWADRYNA_SNAPSHOT",
                             "KWADRYNA_TRACE", "KWADRYNA_SCREENSHOTS"})
      unsetenv(name);
    return true;
  }();
  (void)ready;
  WriteScratchFile("config/kwadryna/settings", data, size);
  std::vector<std::string> warnings;
  std::string error;
  const Settings settings = ReadSettings(warnings, error);
  Require(warnings.size() <= kMaxWarnings, "a few lines said, however bad the file");
  for (const std::string& warning : warnings) Require(IsPlainText(warning), "every line plain text");
  Require(error.empty() || IsPlainText(error), "the error plain text");
  Require(settings.scale >= 0 && settings.scale <= kMaxScale, "a scale the window can take");
  Require(settings.volume >= 0 && settings.volume <= 100, "a volume from 0 to 100");
  return 0;
}
