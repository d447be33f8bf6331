// The code that unlocks the hidden section, given as the first parameter.
#pragma once

#include "platform/short_string.h"

// Exact comparison with the code: same length, same characters. Call after
// FillCatalogue, before ApplyHiddenSection.
bool AccessCodeMatches(const ShortString<255>& parameter);
