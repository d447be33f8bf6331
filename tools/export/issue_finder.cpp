#include "tools/export/issue_finder.h"

#include <string>

#include "search/magazine_keys.h"
#include "search/search_query.h"
#include "tools/export/issue_search.h"

namespace exporter {

namespace {

// The run's disk is its current folder, and stays it.
const search::SearchIndex& DiskIndex() {
  static const search::SearchIndex index = [] {
    search::SearchIndex read;
    ExportReport report;
    IndexOfDisk(".", false, read, report);
    return read;
  }();
  return index;
}

}  // namespace

std::vector<FoundLine> FindOnDisk(std::string_view typed) {
  const search::SearchIndex& index = DiskIndex();
  const search::SearchResults results = search::FindInIndex(index, search::ParseQuery(typed));
  std::vector<FoundLine> found;
  found.reserve(results.lines.size());
  for (const search::LineMatch& match : results.lines) {
    const search::IndexedArticle& article = index.articles[match.article];
    const int page = search::MagazinePage(match.line - article.firstLine);
    found.push_back({index.lines[match.line].text,
                     std::to_string(article.section) + " " + article.sectionName, article.title, page,
                     search::MagazineKeysToPage(article.section, static_cast<std::size_t>(article.slot),
                                                static_cast<std::size_t>(article.sectionArticles), page)});
  }
  return found;
}

}  // namespace exporter
