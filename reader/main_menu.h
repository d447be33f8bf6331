// The home screen: the fixed frames and titles, then the six section tiles.
#pragma once

#include <cstdint>

// Returns on Esc, every tileBevel back at its catalogue value.
void MainMenu();
// Clears the tiles away, shows section 1 to 6's screen, clears again.
void OpenSection(std::int16_t section);
