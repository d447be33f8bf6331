// The window's find line at work (find_line.h's rule): the issue searched as
// the user types, the overlay's words (find_overlay.h) and what is said of
// them, and a line opened by starting the program again at its page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/window/find_line.h"
#include "platform/window/find_overlay.h"

struct WindowFind {
  FindLine line;
  std::vector<FoundLine> found;  // for line.typed
  FindOverlay overlay;
};

// Ctrl+F: opens the find line, where the program offers the search.
// True when it opened.
bool OpenWindowFind(WindowFind& find);

// A key or text for the open find line; true when the overlay changed. A
// line opened is posted as the program's start again.
bool TypeIntoWindowFind(WindowFind& find, std::string_view text);
bool PressInWindowFind(WindowFind& find, FindLineKey key);

// What is said of the find line: the count, and the line shown.
std::string SpokenFindLine(const WindowFind& find);
