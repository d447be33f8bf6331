#include "issue/access_code.h"

#include <string>

#include "issue/catalogue.h"
#include "issue/issue_settings.h"
#include "platform/settings.h"

namespace issue {

namespace {
constexpr std::size_t kLongestParameter = 255;
}

// The issue's own code: the article counts of the six sections in decimal,
// run together.
bool AccessCodeMatches(std::string_view given) {
  if (given.size() >= kLongestParameter) return false;
  const char* setting = ProgramSetting(kAccessCodeSetting);
  if (setting != nullptr && *setting != '\0') return given == std::string_view(setting);
  std::string code;
  for (int s = 1; s <= kSectionCount; ++s) code += std::to_string(CatalogueSectionNumber(s).articles.size());
  return given == code;
}

}  // namespace issue
