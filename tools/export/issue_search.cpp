#include "tools/export/issue_search.h"

#include <cerrno>
#include <cstring>

#include "platform/machine/quoted_text.h"
#include "search/magazine_keys.h"
#include "tools/export/article_reading.h"
#include "tools/export/edition_text.h"

namespace exporter {

void AddArticleToIndex(search::SearchIndex& index, const ExportedSection& section,
                       const ExportedArticle& article) {
  const auto slot = static_cast<int>(&article - section.articles.data());
  search::AddArticle(index, {section.number, section.name, slot, static_cast<int>(section.articles.size()),
                             section.hidden, article.pageName, article.title, article.author});
}

void DropLastArticle(search::SearchIndex& index) {
  index.lines.resize(index.articles.back().firstLine);
  index.articles.pop_back();
}

bool IndexOfDisk(const std::string& disk_folder, bool hidden_section, search::SearchIndex& index,
                 ExportReport& report) {
  DiskFolder disk;
  std::string error;
  if (!ReadDiskFolder(disk_folder, disk, error)) {
    report.errors.push_back(Shortened(disk_folder) + ": cannot read the disk folder: " + error);
    return false;
  }
  for (const ExportedSection& section : IssueContents(hidden_section)) {
    for (const ExportedArticle& article : section.articles) {
      TextJob job{article.fileName, {}, {}, section.hidden, -1, 0};
      if (OpenText(disk, job, report) != ArticleState::Exported) continue;
      AddArticleToIndex(index, section, article);
      EditionText edition{nullptr, &index, {}, 0};
      DiskTextReading reading;
      reading.scrambled = section.hidden;
      if (ReadTextLines(job, reading, [&](std::string_view line) { AddEditionLine(edition, line); })) {
        EndEditionText(edition);
        ++report.textsExported;
      } else {
        report.errors.push_back(article.fileName + ": cannot read: " + std::strerror(errno));
        DropLastArticle(index);
      }
    }
  }
  return true;
}

void WriteMatches(std::FILE* out, const search::SearchIndex& index, const search::SearchResults& results) {
  for (const search::LineMatch& match : results.lines) {
    const search::IndexedArticle& article = index.articles[match.article];
    const int page = search::MagazinePage(match.line - article.firstLine);
    const std::string keys =
        search::MagazineKeysToPage(article.section, static_cast<std::size_t>(article.slot),
                                   static_cast<std::size_t>(article.sectionArticles), page);
    std::fprintf(out, "%d %s\t%s\t%s %d\t%s\tKWADRYNA_START=\"%s\"%s\n", article.section,
                 article.sectionName.c_str(), article.title.c_str(), "page", page,
                 index.lines[match.line].text.c_str(), keys.c_str(),
                 article.hidden ? " (with the access code)" : "");
  }
}

}  // namespace exporter
