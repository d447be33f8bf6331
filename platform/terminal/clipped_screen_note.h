// The note on the last line of a terminal too small for the text screen: as
// much of what it needs and what it is as fits the columns there are.
#pragma once

#include <string>

// The longest wording that fits `columns`, from one naming the 80x25 needed
// and the terminal's own `columns`x`rows` down to the 80x25 alone; below
// that, the shortest cut to the columns.
std::string ClippedScreenNote(int columns, int rows);
