#include "kit/code_page_setting.h"

#include <string>
#include <string_view>

#include "platform/settings.h"

std::optional<codepage::FileCodePage> CodePageSetting() {
  const char* value = ProgramSetting(kCodePageSetting);
  if (value == nullptr || *value == '\0') return std::nullopt;
  const std::optional<codepage::FileCodePage> page = codepage::CodePageNamed(value);
  if (!page) {
    ReportIgnoredSetting(
        std::string(kCodePageSetting) + "=" + value +
        " is none of mazovia, utf-8, cp1250, iso-8859-2, cp852; the file is read as it looks");
  }
  return page;
}
