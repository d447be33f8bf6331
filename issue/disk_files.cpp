#include "issue/disk_files.h"

#include <charconv>

namespace issue {

namespace {

void AppendDecimal(ShortString<12>& text, std::int16_t value) {
  char digits[8] = {};
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text.Append(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

}  // namespace

ShortString<12> ArticleFileName(std::int16_t section, std::int16_t article) {
  ShortString<12> name;
  AppendDecimal(name, section);
  AppendDecimal(name, article);
  name.Append(".txt");
  return name;
}

}  // namespace issue
