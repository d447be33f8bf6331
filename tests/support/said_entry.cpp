#include "tests/support/said_entry.h"

#include "issue/catalogue.h"
#include "platform/code_page.h"

std::string SaidEntry(int section, int article) {
  const issue::CatalogueArticle& a =
      issue::CatalogueSectionNumber(section).articles[static_cast<std::size_t>(article)];
  std::string entry =
      code_page::MazoviaToUtf8(a.title.View()) + ", " + code_page::MazoviaToUtf8(a.author.View());
  for (std::size_t blanks = entry.find("  "); blanks != std::string::npos; blanks = entry.find("  "))
    entry.erase(blanks, 1);
  return entry;
}
