// The run's settings, read from the environment (all optional).
#pragma once

#include <string>

enum class VideoKind { Window, Headless };

struct Settings {
  VideoKind video = VideoKind::Window;  // KWADRYNA_VIDEO=window|headless
  std::string keys;                     // KWADRYNA_KEYS: the key script
  std::string snapDir = ".";            // KWADRYNA_SNAPDIR
  std::string finalSnapshot;            // KWADRYNA_SNAPSHOT
  std::string tracePath;                // KWADRYNA_TRACE
  int scale = 0;                        // KWADRYNA_SCALE: 0 = largest that fits, at most 3
  bool wholeScalesOnly = false;         // KWADRYNA_SCALE=integer: no smoothed sizes in between
  bool fullscreen = false;              // KWADRYNA_FULLSCREEN=1
  std::string screenshotDir = ".";      // KWADRYNA_SCREENSHOTS
  bool sound = true;                    // KWADRYNA_SOUND=0 mutes
  int volume = 100;                     // KWADRYNA_VOLUME: 0 (silent) to 100 (full)
  std::string warning;                  // a setting that was wrong and fell back to its default
};

// Reads the settings; an unknown KWADRYNA_VIDEO value is reported in `error`.
Settings SettingsFromEnvironment(std::string& error);

// A setting for a program's own use (for instance the access code); null when unset.
const char* ProgramSetting(const char* name);
