#include "kit/polish_text.h"

// Kartolist's copy sets the colour even for an empty text.
const PolishTextStyle kProgramTextStyle{kKartolistGlyphs, true};
