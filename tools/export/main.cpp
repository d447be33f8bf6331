// kw_export: the issue of a disk folder as UTF-8 text and as a static HTML
// edition.
//   kw_export [--hidden | --access-code CODE|-] [--reader-page ADDRESS] [--search-script ADDRESS]
//             DISK_FOLDER OUT_FOLDER
//   kw_export --find WORDS [--hidden | --access-code CODE|-] DISK_FOLDER
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "issue/access_code.h"
#include "issue/issue_settings.h"
#include "platform/console/end_signals.h"
#include "platform/settings.h"
#include "platform/translation.h"
#include "search/search_match.h"
#include "tools/export/access_code_input.h"
#include "tools/export/issue_export.h"
#include "tools/export/issue_search.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWrongCode = 3;
constexpr int kExitNothingFound = 1;

constexpr std::string_view kProgram = "kwadryna-export";

constexpr const char* kUsage = TRANSLATABLE(
    "usage: kwadryna-export [--hidden | --access-code CODE|-] [--reader-page ADDRESS]\n"
    "                       [--search-script ADDRESS] DISK_FOLDER OUT_FOLDER\n"
    "       kwadryna-export --find WORDS [--hidden | --access-code CODE|-] DISK_FOLDER\n");

constexpr const char* kHelp = TRANSLATABLE(
    "Writes the issue on a KWADRYNA disk folder as UTF-8 text and as a static\n"
    "HTML edition:\n"
    "  OUT_FOLDER/text/index.txt         the sections, and each article's file,\n"
    "                                    title and author\n"
    "  OUT_FOLDER/text/<n> <SECTION>/    the articles, as the article converter\n"
    "                                    reads them; text/list.txt, Kartolist's text\n"
    "  OUT_FOLDER/html/index.html        the HTML edition, one page an article,\n"
    "                                    its paragraphs flowing at any width\n"
    "  OUT_FOLDER/search-index.txt       every line of the articles, with its\n"
    "                                    page in the magazine and paragraph in\n"
    "                                    the edition, for the site's search\n"
    "OUT_FOLDER must be new, empty, or an earlier export of this tool, whose files\n"
    "are then replaced; nothing else in it is touched. Only regular files inside\n"
    "DISK_FOLDER are read: a link out of it is named and passed over.\n"
    "\n"
    "  --access-code CODE  export the hidden section too, as the reader shows it\n"
    "                      with this code (other users can see a command line)\n"
    "  --access-code -     read the code from standard input (asked for, not shown,\n"
    "                      on a terminal)\n"
    "  --hidden            the same as --access-code -; the setting\n"
    "                      KWADRYNA_ACCESS_CODE changes the code, it is still asked for\n"
    "  --reader-page ADDRESS\n"
    "                      give each article an \"open in the magazine\" link to\n"
    "                      the reader's web page at ADDRESS (as the pages see\n"
    "                      it: ../reader.html), with the keys that open it there;\n"
    "                      never into the hidden section\n"
    "  --search-script ADDRESS\n"
    "                      give each page a search field, run by the site's\n"
    "                      search module at ADDRESS (as the pages see it)\n"
    "  --find WORDS        export nothing: print each line of the articles that\n"
    "                      WORDS find, one a line: section, article, page, the\n"
    "                      line and the KWADRYNA_START keys that open it there.\n"
    "                      Case does not matter, a letter typed without its\n"
    "                      diacritic finds both (\"zolw\" finds \"żółw\"), a word\n"
    "                      finds the words it begins, every word must be in the\n"
    "                      article, and words in quotes are a phrase. The hidden\n"
    "                      section is searched only with the access code\n"
    "  --help              this text\n"
    "  --version           the tool's name and version\n"
    "\n"
    "Exit status: 0 done (warnings say what will not convert back byte for byte),\n"
    "1 something could not be exported (with --find: nothing found), 2 wrong\n"
    "usage, 3 wrong access code.\n");

struct CommandLine {
  std::optional<std::string> accessCode;
  bool codeFromInput = false;
  bool hidden = false;  // the same as --access-code -
  std::string readerPage;
  std::string searchScript;
  std::optional<std::string> find;
  std::string diskFolder;
  std::string outFolder;
};

// False on a command line that cannot be used.
bool ParseCommandLine(int argc, char** argv, CommandLine& line) {
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::optional<std::string_view> code;
    if (argument == "--access-code" && i + 1 < argc)
      code = argv[++i];
    else if (argument.starts_with("--access-code="))
      code = argument.substr(std::strlen("--access-code="));
    else if (argument == "--reader-page" && i + 1 < argc)
      line.readerPage = argv[++i];
    else if (argument == "--search-script" && i + 1 < argc)
      line.searchScript = argv[++i];
    else if (argument == "--find" && i + 1 < argc)
      line.find = argv[++i];
    else if (argument == "--hidden")
      line.hidden = true;
    else if (argument.starts_with("-") && argument != "-")
      return false;
    else
      folders.emplace_back(argument);
    if (code) {
      line.codeFromInput = *code == "-";
      if (!line.codeFromInput) line.accessCode = std::string(*code);
    }
  }
  const std::size_t wanted = line.find ? 1 : 2;
  if (folders.size() != wanted || (line.hidden && (line.accessCode || line.codeFromInput))) return false;
  if (line.find && (!line.readerPage.empty() || !line.searchScript.empty())) return false;
  line.diskFolder = folders[0];
  if (!line.find) line.outFolder = folders[1];
  return true;
}

void Say(std::string_view message) {
  std::cerr << kProgram << ": " << message << "\n";
}

// The one line a finished export says: where its two editions begin.
void SayWhereTheEditionIs(const std::string& out_folder) {
  const std::filesystem::path out = std::filesystem::absolute(out_folder).lexically_normal();
  std::cout << Translated("The issue is in ") << (out / "html" / "index.html").string()
            << Translated(" and, as text, in ") << (out / "text").string() << "/\n";
}

// --find: the lines the words find, on standard output.
int Find(const CommandLine& line) {
  exporter::ExportReport report;
  search::SearchIndex index;
  const bool read = exporter::IndexOfDisk(line.diskFolder, line.accessCode.has_value(), index, report);
  for (const std::string& warning : report.warnings) Say(Translated("warning: ") + warning);
  for (const std::string& error : report.errors) Say(error);
  if (!read) return kExitFailed;
  const search::SearchResults results = search::FindInIndex(index, search::ParseQuery(*line.find));
  exporter::WriteMatches(stdout, index, results);
  if (std::fflush(stdout) != 0) {
    Say(Translated("cannot write the lines found: ") + std::string(std::strerror(errno)));
    return kExitFailed;
  }
  if (!results.lines.empty()) return 0;
  const std::string shorter = search::ShorterQueryThatFinds(index, *line.find);
  Say(shorter.empty() ? std::string(Translated("nothing found"))
                      : Translated("nothing found; \"") + shorter + Translated("\" finds something"));
  return kExitNothingFound;
}

}  // namespace

int main(int argc, char** argv) {
  StartTranslations(KW_LOCALE_INSTALLED, KW_LOCALE_BUILT);
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << Translated(kUsage) << Translated(kHelp) << std::flush;
    if (std::cout) return 0;
    Say(Translated("cannot write the help: ") + std::string(std::strerror(errno)));
    return kExitFailed;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << kProgram << " " << KWADRYNA_VERSION << "\n" << std::flush;
    if (std::cout) return 0;
    Say(Translated("cannot write the version: ") + std::string(std::strerror(errno)));
    return kExitFailed;
  }
  CommandLine line;
  if (!ParseCommandLine(argc, argv, line)) {
    std::cerr << Translated(kUsage) << Translated("Try 'kwadryna-export --help'.\n");
    return kExitUsage;
  }
  // The setting only changes what the code is; it never stands for typing it.
  if (line.hidden || line.codeFromInput) {
    std::string code;
    std::string error;
    if (!exporter::ReadAccessCode(code, error)) {
      Say(error);
      return kExitUsage;
    }
    line.accessCode = code;
  }
  if (line.accessCode && !issue::AccessCodeMatches(*line.accessCode)) {
    Say(Translated("wrong access code; nothing exported"));
    return kExitWrongCode;
  }

  if (line.find) return Find(line);
  exporter::ExportReport report;
  CatchEndSignals();
  const bool done = exporter::ExportIssue(
      {line.diskFolder, line.outFolder, line.accessCode.has_value(), line.readerPage, line.searchScript},
      report);
  for (const std::string& warning : report.warnings) Say(Translated("warning: ") + warning);
  for (const std::string& error : report.errors) Say(error);
  ReleaseEndSignals();
  // What it wrote removed, the export ends by the signal, as its parent expects.
  if (EndSignal() != 0) std::raise(EndSignal());
  if (!done) return kExitFailed;
  SayWhereTheEditionIs(line.outFolder);
  if (std::cout.flush()) return 0;
  Say(Translated("cannot say where the edition is: ") + std::string(std::strerror(errno)));
  return kExitFailed;
}
