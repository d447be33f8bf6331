// The window's find line, as a pure rule over its small state: what was
// typed, how many lines it finds and which of them is shown. Ctrl+F opens
// it; while it is open every key is its own and none reaches the program:
// text types into it, Backspace takes the last letter back, Up and Down go
// through the lines found, Enter opens the line shown, Esc closes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct FindLine {
  bool open = false;
  std::string typed;        // UTF-8
  std::size_t count = 0;    // the lines found for `typed`
  std::size_t current = 0;  // the one shown, from 0
};

enum class FindLineKey { Erase, Up, Down, Enter, Esc };

// What the window is to do after a key.
enum class FindLineAct {
  None,    // nothing changed
  Search,  // `typed` changed: search again, and hand the count (TakeFindCount)
  Move,    // another line found is the one shown
  Open,    // open the magazine at the line shown
  Close,   // the find line is closed: the picture as it was
};

// Opens the find line empty.
void OpenFindLine(FindLine& line);

// Text typed (UTF-8, printable characters only, as the keyboard typed it).
FindLineAct TypeIntoFindLine(FindLine& line, std::string_view text);

FindLineAct PressInFindLine(FindLine& line, FindLineKey key);

// The count of lines found for what is typed now; the first is shown.
void TakeFindCount(FindLine& line, std::size_t count);
