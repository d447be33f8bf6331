#include "tools/export/issue_export.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/console/end_signals.h"
#include "platform/machine/quoted_text.h"
#include "search/search_index.h"
#include "tools/export/article_reading.h"
#include "tools/export/edition_text.h"
#include "tools/export/html_edition.h"
#include "tools/export/html_page.h"
#include "tools/export/issue_contents.h"
#include "tools/export/issue_search.h"
#include "tools/export/output_folder.h"
#include "tools/export/text_edition.h"

namespace exporter {

namespace {

constexpr std::string_view kTextFolder = "text";
constexpr std::string_view kHtmlFolder = "html";

struct Export {
  const ExportOptions& options;
  ExportReport& report;
  DiskFolder disk;
  OutputFolder out;
  SiteLinks site;
  search::SearchIndex index;
};

std::string InFolder(std::string_view folder, std::string_view name) {
  return std::string(folder) + "/" + std::string(name);
}

// An end signal stops the export where it is: nothing replaced, what it
// wrote removed, and then the process ends by the signal.
bool AskedToEnd() {
  return EndSignal() != 0;
}

// Writes the text's two forms, its page around `begin_page` and
// `end_page`, and its lines into the index when `index` is not null.
template <typename BeginPage, typename EndPage>
ArticleState ExportText(Export& run, TextJob& job, search::SearchIndex* index, BeginPage begin_page,
                        EndPage end_page) {
  std::string error;
  std::FILE* text = CreateOutputFile(run.out, job.textPath, error);
  std::FILE* page = text == nullptr ? nullptr : CreateOutputFile(run.out, job.pagePath, error);
  DiskTextReading reading;
  reading.scrambled = job.scrambled;
  bool complete = false;
  if (page != nullptr) {
    begin_page(page);
    EditionText edition{page, index, {}, 0};
    complete = ReadTextLines(job, reading, [&](std::string_view line) {
      std::fwrite(line.data(), 1, line.size(), text);
      std::fputc('\n', text);
      AddEditionLine(edition, line);
    });
    if (!complete) error = job.diskName + ": cannot read: " + std::strerror(errno);
    EndEditionText(edition);
    end_page(page);
  } else {
    close(job.fd);
  }
  const bool written =
      (text == nullptr || CloseOutputFile(text)) && (page == nullptr || CloseOutputFile(page));
  if (!written && error.empty()) error = job.textPath + ": cannot write: " + std::strerror(errno);
  if (!complete || !written) {
    if (!AskedToEnd()) run.report.errors.push_back(error);
    RemoveOutputFile(run.out, job.textPath);
    RemoveOutputFile(run.out, job.pagePath);
    return ArticleState::Unreadable;
  }
  for (std::string& warning : DepartureWarnings(job.diskName, reading))
    run.report.warnings.push_back(warning);
  ++run.report.textsExported;
  if (ConvertsBack(reading)) ++run.report.textsConvertingBack;
  return ArticleState::Exported;
}

bool MakeFolders(Export& run, const std::vector<ExportedSection>& sections) {
  std::string error;
  bool made = MakeOutputSubfolder(run.out, std::string(kTextFolder), error) &&
              MakeOutputSubfolder(run.out, std::string(kHtmlFolder), error);
  for (const ExportedSection& section : sections)
    made = made && (section.articles.empty() ||
                    MakeOutputSubfolder(run.out, InFolder(kTextFolder, section.folder), error));
  if (!made) run.report.errors.push_back(error);
  return made;
}

// The exported articles in the order of the issue: the pages before and after.
std::vector<const ExportedArticle*> PageSequence(const std::vector<ExportedSection>& sections) {
  std::vector<const ExportedArticle*> sequence;
  for (const ExportedSection& section : sections)
    for (const ExportedArticle& article : section.articles)
      if (article.state == ArticleState::Exported) sequence.push_back(&article);
  return sequence;
}

void ExportArticles(Export& run, std::vector<ExportedSection>& sections) {
  std::vector<TextJob> jobs;
  for (ExportedSection& section : sections) {
    for (ExportedArticle& article : section.articles) {
      TextJob job{article.fileName, InFolder(InFolder(kTextFolder, section.folder), article.fileName),
                  InFolder(kHtmlFolder, article.pageName), section.hidden, -1};
      article.state = OpenText(run.disk, job, run.report);
      jobs.push_back(job);
    }
  }
  const std::vector<const ExportedArticle*> sequence = PageSequence(sections);
  std::size_t job = 0;
  std::size_t place = 0;
  for (ExportedSection& section : sections) {
    for (ExportedArticle& article : section.articles) {
      TextJob& text = jobs[job++];
      if (article.state != ArticleState::Exported) continue;
      if (AskedToEnd()) {
        close(text.fd);
        continue;
      }
      const TextPageLinks links{place > 0 ? sequence[place - 1] : nullptr,
                                place + 1 < sequence.size() ? sequence[place + 1] : nullptr,
                                MagazineAddress(run.options.readerPage, section, article)};
      ++place;
      AddArticleToIndex(run.index, section, article);
      article.state = ExportText(
          run, text, &run.index,
          [&](std::FILE* page) { BeginArticlePage(page, section, article, links, run.site); },
          [&](std::FILE* page) { EndTextPage(page, links); });
      if (article.state != ArticleState::Exported) DropLastArticle(run.index);
    }
  }
}

ArticleState ExportPagerText(Export& run) {
  TextJob job{std::string(kPagerTextName), InFolder(kTextFolder, kPagerTextName),
              InFolder(kHtmlFolder, kPagerPageName), false, -1};
  const ArticleState state = OpenText(run.disk, job, run.report);
  if (state != ArticleState::Exported) return state;
  return ExportText(
      run, job, nullptr, [&](std::FILE* page) { BeginPagerTextPage(page, run.site); },
      [](std::FILE* page) { EndTextPage(page, {}); });
}

// Writes one file of the export with `write`.
template <typename Write>
void WriteOutputFile(Export& run, const std::string& path, Write write) {
  if (AskedToEnd()) return;
  std::string error;
  std::FILE* file = CreateOutputFile(run.out, path, error);
  if (file != nullptr) {
    write(file);
    if (CloseOutputFile(file)) return;
    error = path + ": cannot write: " + std::strerror(errno);
  }
  run.report.errors.push_back(error);
}

}  // namespace

bool ExportIssue(const ExportOptions& options, ExportReport& report) {
  Export run{options, report, {}, {}, {options.readerPage, options.searchScript}, {}};
  // The folders as messages name them: a long or hostile name cut and escaped.
  const std::string disk_folder = Shortened(options.diskFolder);
  const std::string out_folder = Shortened(options.outFolder);
  std::string error;
  if (!ReadDiskFolder(options.diskFolder, run.disk, error)) {
    report.errors.push_back(disk_folder + ": cannot read the disk folder: " + error);
    return false;
  }
  if (!OpenOutputFolder(options.outFolder, run.out, error)) {
    report.errors.push_back(out_folder + ": " + error);
    return false;
  }
  std::vector<ExportedSection> sections = IssueContents(options.hiddenSection);
  if (MakeFolders(run, sections)) {
    ExportArticles(run, sections);
    const ArticleState pager_text = ExportPagerText(run);
    WriteOutputFile(run, InFolder(kTextFolder, kTextIndexName),
                    [&](std::FILE* file) { WriteTextIndex(file, sections, pager_text); });
    WriteOutputFile(run, InFolder(kHtmlFolder, kIndexPageName),
                    [&](std::FILE* file) { WriteIndexPage(file, sections, pager_text, run.site); });
    const std::string index_text = search::SearchIndexText(run.index);
    WriteOutputFile(run, std::string(kSearchIndexName),
                    [&](std::FILE* file) { std::fwrite(index_text.data(), 1, index_text.size(), file); });
    WriteOutputFile(run, InFolder(kHtmlFolder, kStyleSheetName),
                    [](std::FILE* file) { WriteStyleSheet(file); });
    if (report.textsExported == 0)
      report.errors.push_back(disk_folder + ": no text of the issue found; not a KWADRYNA disk folder");
  }
  if (AskedToEnd()) report.errors.push_back(std::string("ended by ") + EndSignalName(EndSignal()));
  const bool complete = report.errors.empty();
  if (!CloseOutputFolder(run.out, complete, error) && complete)
    report.errors.push_back(out_folder + ": " + error);
  if (!complete) report.errors.push_back(out_folder + ": nothing replaced; what was there stays as it was");
  return report.errors.empty();
}

}  // namespace exporter
