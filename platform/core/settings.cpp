#include "platform/settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/dos/command_line.h"
#include "platform/machine/input_file.h"
#include "platform/machine/quoted_text.h"
#include "platform/terminal/user_lines.h"
#include "platform/translation.h"

namespace {

// A settings file is a few lines; anything longer is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::vector<std::pair<std::string, std::string>> g_file_settings;

std::string SettingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::string(config) + "/kwadryna/settings";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return {};
  return std::string(home) + "/.config/kwadryna/settings";
}

// The whole file, read without blocking on anything but a regular file; a
// file that is there but cannot be read is said, only a missing one is not.
bool ReadSettingsFile(const std::string& path, std::string& text, std::vector<std::string>& warnings) {
  std::string reason;
  if (ReadInputFile(path, kMaxFileBytes, text, reason)) return true;
  if (errno != ENOENT)
    warnings.push_back(Translated("settings file ") + Quoted(path) + Translated(" skipped: ") + reason);
  return false;
}

// Bad lines said one by one; the rest only counted.
constexpr int kBadLinesSaid = 3;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Every name a program of the disk or the export tool reads; the settings
// file may hold only these.
constexpr std::string_view kKnownNames[] = {
    "KWADRYNA_ACCESS_CODE", "KWADRYNA_CODEPAGE", "KWADRYNA_DEBUG_TIMING", "KWADRYNA_FULLSCREEN",
    "KWADRYNA_ICON",        "KWADRYNA_KEYS",     "KWADRYNA_SCALE",        "KWADRYNA_SCREENSHOTS",
    "KWADRYNA_SNAPDIR",     "KWADRYNA_SNAPSHOT", "KWADRYNA_SOUND",        "KWADRYNA_SPEECH",
    "KWADRYNA_START",       "KWADRYNA_TRACE",    "KWADRYNA_VIDEO",        "KWADRYNA_VOLUME",
};

bool IsKnownName(std::string_view name) {
  return std::find(std::begin(kKnownNames), std::end(kKnownNames), name) != std::end(kKnownNames);
}

bool IsSettingName(std::string_view name) {
  if (!name.starts_with("KWADRYNA_")) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

void LoadSettingsFile(std::vector<std::string>& warnings) {
  g_file_settings.clear();
  const std::string path = SettingsFilePath();
  std::string text;
  if (path.empty() || !ReadSettingsFile(path, text, warnings)) return;
  std::size_t line_number = 0;
  int bad_lines = 0;
  std::vector<std::string_view> unknown_names;  // each said once
  // A link may lead to a file that is no settings file at all, one the user
  // could not read themselves (run by root with their HOME): its lines are
  // never shown, only counted.
  struct stat info {};
  const bool show_lines = lstat(path.c_str(), &info) == 0 && !S_ISLNK(info.st_mode);
  const auto bad_line = [&](std::string_view line, const char* what) {
    if (++bad_lines <= kBadLinesSaid)
      warnings.push_back(Translated("settings file ") + Quoted(path) + Translated(" line ") +
                         std::to_string(line_number) + ": " +
                         (show_lines ? Quoted(line) : std::string(Translated("the line"))) + what);
  };
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = Trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    ++line_number;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string_view name = Trimmed(line.substr(0, equals));
    if (equals == std::string_view::npos || !IsSettingName(name)) {
      bad_line(line, Translated(" is not KWADRYNA_NAME=value"));
      continue;
    }
    // A value is a C string to the programs: a NUL would cut it short unseen.
    if (line.find('\0') != std::string_view::npos) {
      bad_line(line, Translated(" holds a NUL byte; ignored"));
      continue;
    }
    // A name no program reads is most likely a typing error: said once, as
    // a bad line is.
    if (!IsKnownName(name)) {
      if (std::find(unknown_names.begin(), unknown_names.end(), name) == unknown_names.end()) {
        unknown_names.push_back(name);
        if (++bad_lines <= kBadLinesSaid)
          warnings.push_back(Translated("settings file ") + Quoted(path) + Translated(" line ") +
                             std::to_string(line_number) + ": " +
                             (show_lines ? std::string(name) : std::string(Translated("the name"))) +
                             Translated(" is no setting of these programs; ignored"));
      }
      continue;
    }
    g_file_settings.emplace_back(std::string(name), std::string(Trimmed(line.substr(equals + 1))));
  }
  if (bad_lines > kBadLinesSaid)
    warnings.push_back(Translated("settings file ") + Quoted(path) + ": " +
                       std::to_string(bad_lines - kBadLinesSaid) +
                       Translated(" more lines like these, ignored"));
}

const char* FileSetting(std::string_view name) {
  for (const auto& [file_name, value] : g_file_settings)
    if (file_name == name) return value.c_str();
  return nullptr;
}

// The environment wins over the file.
const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : FileSetting(name);
}

std::string_view Value(const char* name) {
  const char* value = Setting(name);
  return value != nullptr ? value : "";
}

std::string WrongSettingLine(const char* name, std::string_view value, const char* expected) {
  return std::string(name) + "=" + Quoted(value) + Translated(" is not ") + expected +
         Translated("; the default is used");
}

void SayWrong(std::vector<std::string>& warnings, const char* name, std::string_view value,
              const char* expected) {
  warnings.push_back(WrongSettingLine(name, value, expected));
}

// A whole number from `least` to `most`; unset keeps `fallback`, and so does
// anything else, with a warning.
int WholeNumberSetting(const char* name, int least, int most, int fallback,
                       std::vector<std::string>& warnings) {
  const std::string_view text = Value(name);
  if (text.empty()) return fallback;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || value > most) {
      value = -1;
      break;
    }
    value = value * 10 + (c - '0');
  }
  if (value >= least && value <= most) return value;
  const std::string expected =
      Translated("a whole number from ") + std::to_string(least) + Translated(" to ") + std::to_string(most);
  SayWrong(warnings, name, text, expected.c_str());
  return fallback;
}

// "0" or "1"; unset, and anything else with a warning, is neither.
std::optional<bool> Switch(const char* name, std::vector<std::string>& warnings) {
  const std::string_view text = Value(name);
  if (text == "0") return false;
  if (text == "1") return true;
  if (!text.empty()) SayWrong(warnings, name, text, Translated("0 or 1"));
  return std::nullopt;
}

bool SwitchSetting(const char* name, bool fallback, std::vector<std::string>& warnings) {
  return Switch(name, warnings).value_or(fallback);
}

// Neither: as the desktop says.
SpeechSetting SpeechChoice(std::vector<std::string>& warnings) {
  const std::optional<bool> on = Switch("KWADRYNA_SPEECH", warnings);
  if (!on.has_value()) return SpeechSetting::Desktop;
  return *on ? SpeechSetting::On : SpeechSetting::Off;
}

// Key tokens; anything else is said and none are replayed.
std::vector<ScriptStep> StartKeysSetting(std::vector<std::string>& warnings) {
  const std::string_view text = Value("KWADRYNA_START");
  std::vector<ScriptStep> steps;
  std::string error;
  if (ParseStartKeys(text, steps, error)) return steps;
  const std::string expected = "a list of at most " + std::to_string(kMaxStartKeys) + " keys (" + error + ")";
  SayWrong(warnings, "KWADRYNA_START", text, expected.c_str());
  return {};
}

std::string FolderSetting(const char* name, std::string fallback) {
  const std::string_view text = Value(name);
  return text.empty() ? std::move(fallback) : std::string(text);
}

}  // namespace

Settings ReadSettings(std::vector<std::string>& warnings, std::string& error) {
  Settings settings;
  warnings.clear();
  error.clear();
  LoadSettingsFile(warnings);
  const std::string_view video = Value("KWADRYNA_VIDEO");
  if (video == "headless") {
    settings.video = VideoKind::Headless;
  } else if (!video.empty() && video != "window") {
    error = Translated("KWADRYNA_VIDEO must be \"window\" or \"headless\", not ") + Quoted(video);
  }
  settings.keys = Value("KWADRYNA_KEYS");
  settings.snapDir = FolderSetting("KWADRYNA_SNAPDIR", settings.snapDir);
  settings.finalSnapshot = Value("KWADRYNA_SNAPSHOT");
  settings.tracePath = Value("KWADRYNA_TRACE");
  // "integer": the default size, and whole scales only when resized.
  settings.wholeScalesOnly = Value("KWADRYNA_SCALE") == "integer";
  if (!settings.wholeScalesOnly)
    settings.scale = WholeNumberSetting("KWADRYNA_SCALE", 1, kMaxScale, settings.scale, warnings);
  settings.fullscreen = SwitchSetting("KWADRYNA_FULLSCREEN", settings.fullscreen, warnings);
  settings.screenshotDir = FolderSetting("KWADRYNA_SCREENSHOTS", settings.screenshotDir);
  settings.sound = SwitchSetting("KWADRYNA_SOUND", settings.sound, warnings);
  settings.volume = WholeNumberSetting("KWADRYNA_VOLUME", 0, 100, settings.volume, warnings);
  settings.speech = SpeechChoice(warnings);
  settings.startKeys = StartKeysSetting(warnings);
  return settings;
}

const char* ProgramSetting(const char* name) {
  return Setting(name);
}

void ReportWrongSetting(const char* name, std::string_view value, const char* expected) {
  SayToUser(std::string(ProgramName()) + ": " + WrongSettingLine(name, value, expected));
}
