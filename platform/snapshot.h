// Snapshots: a graphics screen as a 640×480 PNG in the VGA palette, a text
// screen as 25 UTF-8 lines of 80 characters, trailing blanks trimmed. Written
// as output files (platform/machine/output_file.h): complete or not at all.
#pragma once

#include <string>

#include "platform/framebuffer.h"
#include "platform/text_screen.h"

// The file of a snapshot of the screen now shown: `base` with ".png" in
// graphics mode, ".txt" in text mode.
std::string SnapshotPath(const std::string& base);
// Writes the screen now shown (graphics or text) to `path`; false with
// `reason` saying why it could not be.
bool WriteScreenSnapshot(const std::string& path, std::string& reason);
// Writes the screen's words (platform/screen_words.h) to `path`.
bool WriteScreenWords(const std::string& path, std::string& reason);
// Writes the screen now shown to `path` in the format its name says: a name
// ending ".png" gets a picture (a text screen drawn in the VGA font, as a
// window shows it), one ending ".txt" text (a graphics screen's words);
// any other name the screen as it is.
bool WriteScreenSnapshotAsNamed(const std::string& path, std::string& reason);
