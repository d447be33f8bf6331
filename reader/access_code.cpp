#include "reader/access_code.h"

#include <string_view>

#include "platform/settings.h"
#include "reader/decimal_text.h"
#include "reader/issue_settings.h"
#include "reader/reader_state.h"

// The code is made from the catalogue as filled at start-up: the article
// counts of the six sections in decimal, run together. A non-empty setting
// KWADRYNA_ACCESS_CODE replaces it. The code is never shown or written out.
bool AccessCodeMatches(const ShortString<255>& parameter) {
  // A parameter of the full 255 characters may have been cut: never a match.
  if (parameter.Size() == parameter.kMax) return false;
  const char* setting = ProgramSetting(issue::kAccessCodeSetting);
  if (setting != nullptr && *setting != '\0') return parameter.View() == std::string_view(setting);
  ShortString<255> code;
  for (const SectionRecord& section : SectionTable) code.Append(DecimalText(section.articleCount).View());
  return parameter == code;
}
