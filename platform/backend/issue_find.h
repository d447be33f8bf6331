// The issue's search a backend may ask (backend.h's FindInIssue): the
// program's own, which OfferFind keeps here for the backends until
// RunProgram ends.
#pragma once

#include <string_view>
#include <vector>

#include "platform/backend.h"

// None: the program offers no search.
void KeepIssueFinder(std::vector<FoundLine> (*finder)(std::string_view typed));
