// kw_article: converts one article source into its disk file, or checks sources.
//   kw_article [--scramble] SOURCE DISK_FILE
//   kw_article --check [--scramble] SOURCE...
// Refusals are printed as "file:line: reason"; then nothing is written and
// any older DISK_FILE is removed, so the disk never holds a stale text.
// --check writes nothing: it lists every fault of every source as
// "file:line:column: problem" on standard output, for an author to fix them
// all in one pass.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "issue/issue_settings.h"
#include "platform/machine/input_file.h"
#include "platform/machine/output_file.h"
#include "tools/article/article_convert.h"

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "usage: kw_article [--scramble] SOURCE DISK_FILE\n"
    "       kw_article --check [--scramble] SOURCE...\n"
    "Converts an article source (UTF-8) into its disk file (Mazovia, CR LF).\n"
    "  --scramble  store the text as the hidden section's files are stored\n"
    "  --check     write nothing; list every fault of the sources as\n"
    "              file:line:column: problem (exit 1 when there is one)\n";

// Far longer than any text of the disk; a longer file is no article source.
constexpr long long kMaxSourceBytes = 64 << 20;

// Writes as a run writes its files: under an unguessable temporary name
// beside the target, through a link to the file it leads to, never into a
// device or a pipe; a failed write never leaves half a file.
bool WriteWholeFile(const std::string& path, const std::string& contents, std::string& reason) {
  OutputFile file;
  if (!BeginOutputFile(path, file, reason)) return false;
  if (std::fwrite(contents.data(), 1, contents.size(), file.stream) != contents.size())
    NoteWriteFailure(file);
  return FinishOutputFile(file, true, reason);
}

// Reads one source (false with a message when it cannot be read) and
// converts it, each fault to `refuse` as it is found.
bool ConvertSource(const std::string& path, std::optional<std::uint8_t> scramble_key,
                   const article::RefusalSink& refuse, std::string& disk_bytes) {
  std::string source;
  std::string reason;
  if (!ReadInputFile(path, kMaxSourceBytes, source, reason)) {
    std::cerr << path << ": cannot read: " << reason << "\n";
    return false;
  }
  disk_bytes = article::ConvertArticle(source, scramble_key, refuse);
  return true;
}

int CheckSources(int first, int argc, char** argv, std::optional<std::uint8_t> scramble_key) {
  bool faults = false;
  for (int i = first; i < argc; ++i) {
    std::string disk_bytes;
    const auto refuse = [&](const article::Refusal& refusal) {
      std::cout << argv[i] << ":" << refusal.line << ":" << refusal.column << ": " << refusal.problem << "\n";
      faults = true;
    };
    if (!ConvertSource(argv[i], scramble_key, refuse, disk_bytes)) faults = true;
  }
  if (!std::cout.flush()) {
    std::cerr << "kw_article: cannot write the faults: " << std::strerror(errno) << "\n";
    return kExitRefused;
  }
  return faults ? kExitRefused : 0;
}

int ConvertToDisk(const std::string& source_path, const std::string& disk_path,
                  std::optional<std::uint8_t> scramble_key) {
  bool refused = false;
  const auto refuse = [&](const article::Refusal& refusal) {
    std::cerr << source_path << ":" << refusal.line << ": " << refusal.reason << "\n";
    refused = true;
  };
  std::string disk_bytes;
  if (!ConvertSource(source_path, scramble_key, refuse, disk_bytes)) return kExitRefused;
  if (refused) {
    std::remove(disk_path.c_str());
    return kExitRefused;
  }
  std::string reason;
  if (!WriteWholeFile(disk_path, disk_bytes, reason)) {
    std::cerr << disk_path << ": cannot write: " << reason << "\n";
    return kExitRefused;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Faults can be millions: said at the speed of the file they go to.
  std::ios::sync_with_stdio(false);
  int first = 1;
  const auto option = [&](std::string_view name) {
    if (first >= argc || argv[first] != name) return false;
    ++first;
    return true;
  };
  if (option("--help")) {
    std::cout << kUsage << std::flush;
    if (std::cout) return 0;
    std::cerr << "kw_article: cannot write the help: " << std::strerror(errno) << "\n";
    return kExitRefused;
  }
  const bool check = option("--check");
  std::optional<std::uint8_t> scramble_key;
  if (option("--scramble")) scramble_key = issue::kScrambleConstant;

  if (check && argc - first >= 1) return CheckSources(first, argc, argv, scramble_key);
  if (!check && argc - first == 2) return ConvertToDisk(argv[first], argv[first + 1], scramble_key);
  std::cerr << kUsage;
  return kExitUsage;
}
