// Screenshots: the 8-bit picture as a numbered PNG that never overwrites,
// and where it goes (TakeScreenshot, backend.h, takes them for a backend).
#pragma once

#include <string>

#include "platform/picture.h"

// A run begins: its screenshots go to `dir` (KWADRYNA_SCREENSHOTS; empty:
// the default folder), numbered from 1.
void BeginScreenshots(const std::string& dir);

// Writes `picture` as <dir>/<name>-NNNN.png with the first number not yet
// taken, counting from `next_number` (advanced past the one used). Returns the
// file written, or an empty string with `error` saying why.
std::string SaveScreenshot(const std::string& dir, const char* name, int& next_number,
                           const Framebuffer& picture, std::string& error);

// Where screenshots go when no folder is set: the current folder when it
// takes new files and holds the program itself (a disk run from its own
// folder); otherwise, for an installed program or a read-only folder, the
// user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures) under
// KWADRYNA/, made when needed. Empty with `reason` when none can be had.
std::string DefaultScreenshotFolder(std::string& reason);
