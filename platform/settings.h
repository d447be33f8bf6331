// The run's settings, all optional: from the environment, else from the
// settings file, else the defaults.
//
// The settings file is $XDG_CONFIG_HOME/kwadryna/settings (else
// ~/.config/kwadryna/settings): one NAME=value a line with the environment's
// names (KWADRYNA_SCALE=2), blanks around name and value ignored, blank lines
// and lines starting with "#" skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key_script.h"

enum class VideoKind { Window, Headless };

// Whether the window speaks the screen: as the desktop says (on while its
// screen reader is), or as KWADRYNA_SPEECH says.
enum class SpeechSetting { Desktop, On, Off };

struct Settings {
  VideoKind video = VideoKind::Window;  // KWADRYNA_VIDEO=window|headless
  std::string keys;                     // KWADRYNA_KEYS: the key script
  std::string snapDir = "snapshots";    // KWADRYNA_SNAPDIR, made with the first snapshot
  std::string finalSnapshot;            // KWADRYNA_SNAPSHOT
  std::string tracePath;                // KWADRYNA_TRACE
  int scale = 0;                        // KWADRYNA_SCALE: 0 = largest that fits, at most 3
  bool wholeScalesOnly = false;         // KWADRYNA_SCALE=integer: no smoothed sizes in between
  bool fullscreen = false;              // KWADRYNA_FULLSCREEN=1
  std::string screenshotDir;            // KWADRYNA_SCREENSHOTS; empty: the default folder
  bool sound = true;                    // KWADRYNA_SOUND=0 mutes
  int volume = 100;                     // KWADRYNA_VOLUME: 0 (silent) to 100 (full)
  std::vector<ScriptStep> startKeys;    // KWADRYNA_START: keys replayed first in window runs
  // KWADRYNA_SPEECH=1|0
  SpeechSetting speech = SpeechSetting::Desktop;
};

// The largest window scale a setting may ask for.
inline constexpr int kMaxScale = 8;

// Reads the settings. A value that is wrong is named in `warnings` (one line
// each, the value quoted) and the default used; only a KWADRYNA_VIDEO that
// names no way of running is an `error`, since no default can stand in for it.
Settings ReadSettings(std::vector<std::string>& warnings, std::string& error);

// A setting for a program's own use (for instance the access code), from the
// environment or the settings file; null when unset.
const char* ProgramSetting(const char* name);

// A program setting's value that the program cannot use: one line on standard
// error, said as the run's own settings are, that names what it should be and
// that the default is used.
void ReportWrongSetting(const char* name, std::string_view value, const char* expected);
