#include "issue/disk_files.h"

#include "issue/decimal_text.h"

namespace issue {

ShortString<12> ArticleFileName(std::int16_t section, std::int16_t article) {
  ShortString<12> name = DecimalText(section);
  name.Append(DecimalText(article).View());
  name.Append(".txt");
  return name;
}

}  // namespace issue
