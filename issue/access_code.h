// The code that unlocks the hidden section. The reader takes it as its first
// parameter; the issue's default is made from the catalogue, and the setting
// KWADRYNA_ACCESS_CODE, when not empty, replaces it. Never shown or written out.
#pragma once

#include <string_view>

namespace issue {

// Exact comparison: same length, same characters. A text of 255 characters or
// more may have been cut on its way in and never matches.
bool AccessCodeMatches(std::string_view given);

}  // namespace issue
