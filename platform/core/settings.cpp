#include "platform/settings.h"

#include <cstdlib>
#include <string_view>

namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A positive whole number, or 0 for anything else.
int PositiveNumber(std::string_view text) {
  if (text.empty() || text.size() > 4) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A volume from 0 to 100; -1 for anything else.
int Volume(std::string_view text) {
  if (text.empty() || text.size() > 3) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= 100 ? value : -1;
}

std::string FolderOrCurrent(std::string_view folder) {
  return folder.empty() ? std::string(".") : std::string(folder);
}

}  // namespace

Settings SettingsFromEnvironment(std::string& error) {
  Settings settings;
  error.clear();
  const std::string_view video = Env("KWADRYNA_VIDEO");
  if (video == "headless") {
    settings.video = VideoKind::Headless;
  } else if (!video.empty() && video != "window") {
    error = "KWADRYNA_VIDEO must be \"window\" or \"headless\", not \"" + std::string(video) + "\"";
  }
  settings.keys = Env("KWADRYNA_KEYS");
  settings.snapDir = FolderOrCurrent(Env("KWADRYNA_SNAPDIR"));
  settings.finalSnapshot = Env("KWADRYNA_SNAPSHOT");
  settings.tracePath = Env("KWADRYNA_TRACE");
  settings.wholeScalesOnly = Env("KWADRYNA_SCALE") == "integer";
  settings.scale = PositiveNumber(Env("KWADRYNA_SCALE"));
  settings.fullscreen = Env("KWADRYNA_FULLSCREEN") == "1";
  settings.screenshotDir = FolderOrCurrent(Env("KWADRYNA_SCREENSHOTS"));
  settings.sound = Env("KWADRYNA_SOUND") != "0";
  const std::string_view volume = Env("KWADRYNA_VOLUME");
  if (!volume.empty()) {
    if (Volume(volume) >= 0) {
      settings.volume = Volume(volume);
    } else {
      settings.warning = "KWADRYNA_VOLUME must be a whole number from 0 to 100, not \"" +
                         std::string(volume) + "\"; the full volume is used";
    }
  }
  return settings;
}

const char* ProgramSetting(const char* name) {
  return std::getenv(name);
}
