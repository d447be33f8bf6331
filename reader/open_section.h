// A section's screen opened from the main menu.
#pragma once

#include <cstdint>

// Clears the tiles away, shows section 1 to 6's screen, clears again.
void OpenSection(std::int16_t section);
