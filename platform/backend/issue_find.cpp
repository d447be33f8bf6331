#include "platform/backend/issue_find.h"

namespace {

std::vector<FoundLine> (*g_finder)(std::string_view typed) = nullptr;

}  // namespace

void KeepIssueFinder(std::vector<FoundLine> (*finder)(std::string_view typed)) {
  g_finder = finder;
}

bool FindOffered() {
  return g_finder != nullptr;
}

std::vector<FoundLine> FindInIssue(std::string_view typed) {
  if (g_finder == nullptr || typed.empty()) return {};
  return g_finder(typed);
}
