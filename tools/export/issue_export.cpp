#include "tools/export/issue_export.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/machine/quoted_text.h"
#include "tools/export/disk_folder.h"
#include "tools/export/disk_text.h"
#include "tools/export/html_edition.h"
#include "tools/export/html_page.h"
#include "tools/export/issue_contents.h"
#include "tools/export/output_folder.h"
#include "tools/export/text_edition.h"

namespace exporter {

namespace {

constexpr std::string_view kTextFolder = "text";
constexpr std::string_view kHtmlFolder = "html";

// One text to export: where it comes from and where its two forms go.
struct TextJob {
  std::string diskName;
  std::string textPath;  // inside the output folder
  std::string pagePath;
  bool scrambled = false;
  int fd = -1;
  long long size = 0;  // read no further: a file that grows is not followed
};

struct Export {
  const ExportOptions& options;
  ExportReport& report;
  DiskFolder disk;
  OutputFolder out;
};

std::string InFolder(std::string_view folder, std::string_view name) {
  return std::string(folder) + "/" + std::string(name);
}

// Finds and opens the disk file of a text; how that went.
ArticleState OpenText(Export& run, TextJob& job) {
  const DiskFile file = OpenDiskFile(run.disk, job.diskName);
  for (const std::string& skipped : file.skipped) run.report.warnings.push_back(skipped);
  job.fd = file.fd;
  job.size = file.size;
  if (job.fd >= 0) return ArticleState::Exported;
  if (!file.error.empty()) {
    run.report.errors.push_back(job.diskName + ": cannot open: " + file.error);
    return ArticleState::Unreadable;
  }
  run.report.warnings.push_back(job.diskName + ": not on the disk; the index says so");
  return ArticleState::Missing;
}

// Streams the disk file into both forms. False when the disk file could not
// be read to its end.
bool CopyText(TextJob& job, std::FILE* text, std::FILE* page, DiskTextReading& reading) {
  char bytes[1 << 16];
  std::string utf8;
  for (long long left = job.size;;) {
    const ssize_t got =
        read(job.fd, bytes, static_cast<std::size_t>(std::min<long long>(left, sizeof bytes)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    left -= got;
    utf8.clear();
    if (got == 0) FinishDiskText(reading, utf8);
    ReadDiskBytes(reading, std::string_view(bytes, static_cast<std::size_t>(got)), utf8);
    std::fwrite(utf8.data(), 1, utf8.size(), text);
    WriteEscaped(page, utf8);
    if (got == 0 || reading.ended) return true;
  }
}

// Writes the text's two forms around the page frame `begin_page`/`end_page`.
template <typename BeginPage, typename EndPage>
ArticleState ExportText(Export& run, TextJob& job, BeginPage begin_page, EndPage end_page) {
  std::string error;
  std::FILE* text = CreateOutputFile(run.out, job.textPath, error);
  std::FILE* page = text == nullptr ? nullptr : CreateOutputFile(run.out, job.pagePath, error);
  DiskTextReading reading;
  reading.scrambled = job.scrambled;
  bool complete = false;
  if (page != nullptr) {
    begin_page(page);
    complete = CopyText(job, text, page, reading);
    if (!complete) error = job.diskName + ": cannot read: " + std::strerror(errno);
    end_page(page);
  }
  close(job.fd);
  const bool written =
      (text == nullptr || CloseOutputFile(text)) && (page == nullptr || CloseOutputFile(page));
  if (!written && error.empty()) error = job.textPath + ": cannot write: " + std::strerror(errno);
  if (!complete || !written) {
    run.report.errors.push_back(error);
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
      article.state = OpenText(run, job);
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
      const TextPageLinks links{place > 0 ? sequence[place - 1] : nullptr,
                                place + 1 < sequence.size() ? sequence[place + 1] : nullptr,
                                MagazineAddress(run.options.readerPage, section, article)};
      ++place;
      article.state = ExportText(
          run, text, [&](std::FILE* page) { BeginArticlePage(page, section, article, links); },
          [&](std::FILE* page) { EndTextPage(page, links); });
    }
  }
}

ArticleState ExportPagerText(Export& run) {
  TextJob job{std::string(kPagerTextName), InFolder(kTextFolder, kPagerTextName),
              InFolder(kHtmlFolder, kPagerPageName), false, -1};
  const ArticleState state = OpenText(run, job);
  if (state != ArticleState::Exported) return state;
  return ExportText(
      run, job, [](std::FILE* page) { BeginPagerTextPage(page); },
      [](std::FILE* page) { EndTextPage(page, {}); });
}

// Writes one file of the export with `write`.
template <typename Write>
void WriteOutputFile(Export& run, const std::string& path, Write write) {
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
  Export run{options, report, {}, {}};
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
                    [&](std::FILE* file) { WriteIndexPage(file, sections, pager_text); });
    WriteOutputFile(run, InFolder(kHtmlFolder, kStyleSheetName),
                    [](std::FILE* file) { WriteStyleSheet(file); });
    if (report.textsExported == 0)
      report.errors.push_back(disk_folder + ": no text of the issue found; not a KWADRYNA disk folder");
  }
  const bool complete = report.errors.empty();
  if (!CloseOutputFolder(run.out, complete, error) && complete)
    report.errors.push_back(out_folder + ": " + error);
  if (!complete) report.errors.push_back(out_folder + ": nothing replaced; what was there stays as it was");
  return report.errors.empty();
}

}  // namespace exporter
