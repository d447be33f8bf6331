// The home screen: the fixed frames and titles, then the six section tiles.
#pragma once

// Returns on Esc, every tileBevel back at its catalogue value.
void MainMenu();
