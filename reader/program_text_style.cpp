#include "kit/polish_text.h"

const PolishTextStyle kProgramTextStyle{kReaderGlyphs, false};
