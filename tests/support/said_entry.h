// An article of the catalogue as the screens' words name it, for the
// tests of what the magazine says.
#pragma once

#include <string>

// The `article`th (from 0) of section `section` (1 to 6) as its section's
// index and its header bar name it: its title, ", ", its author, runs of
// blanks said as one.
std::string SaidEntry(int section, int article);
