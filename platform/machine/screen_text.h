// The text screen as UTF-8 lines, for text snapshots and the terminal.
#pragma once

#include <string>

#include "platform/text_screen.h"

// One line per row, each ending in "\n", trailing blanks trimmed.
std::string TextScreenAsUtf8(const TextScreen& screen);
// One row's first `columns` cells, PC characters as UTF-8, untrimmed.
void AppendRowAsUtf8(const TextScreen& screen, int row, std::string& out, int columns = kTextColumns);
