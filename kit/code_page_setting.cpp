#include "kit/code_page_setting.h"

#include "platform/settings.h"

std::optional<code_page::FileCodePage> CodePageSetting() {
  const char* value = ProgramSetting(kCodePageSetting);
  if (value == nullptr || *value == '\0') return std::nullopt;
  const std::optional<code_page::FileCodePage> page = code_page::CodePageNamed(value);
  if (!page) ReportWrongSetting(kCodePageSetting, value, "mazovia, utf-8, cp1250, iso-8859-2 or cp852");
  return page;
}
