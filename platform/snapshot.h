// Snapshots: a graphics screen as a 640×480 PNG in the VGA palette, a text
// screen as 25 UTF-8 lines of 80 characters, trailing blanks trimmed.
#pragma once

#include <string>

#include "platform/framebuffer.h"
#include "platform/text_screen.h"

bool WritePng(const std::string& path, const Framebuffer& picture);
bool WriteTextSnapshot(const std::string& path, const TextScreen& screen);
// Writes the screen now shown (graphics or text); `base` gets ".png" or ".txt"
// unless `exact` names the whole file. Returns the file written.
std::string WriteScreenSnapshot(const std::string& base, bool exact);
