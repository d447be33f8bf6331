// The search as the magazine offers it to its window (OfferFind,
// platform/program.h): the public articles of the disk folder the run is in,
// indexed at the first search.
#pragma once

#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace exporter {

std::vector<FoundLine> FindOnDisk(std::string_view typed);

}  // namespace exporter
