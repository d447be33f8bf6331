// kw_article: converts one article source into its disk file.
//   kw_article [--scramble] SOURCE DISK_FILE
// Refusals are printed as "file:line: reason"; then nothing is written and
// any older DISK_FILE is removed, so the disk never holds a stale text.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "issue/issue_settings.h"
#include "tools/article/article_convert.h"

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

bool ReadWholeFile(const std::string& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  contents = buffer.str();
  return !in.bad();
}

// Writes beside the target first, so a failed write never leaves half a file.
bool WriteWholeFile(const std::string& path, const std::string& contents) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::uint8_t> scramble_key;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--scramble") == 0) {
    scramble_key = issue::kScrambleConstant;
    first = 2;
  }
  if (argc - first != 2) {
    std::cerr << "usage: kw_article [--scramble] SOURCE DISK_FILE\n";
    return kExitUsage;
  }
  const std::string source_path = argv[first];
  const std::string disk_path = argv[first + 1];

  std::string source;
  if (!ReadWholeFile(source_path, source)) {
    std::cerr << source_path << ": cannot read: " << std::strerror(errno) << "\n";
    return kExitRefused;
  }
  const article::Conversion conversion = article::ConvertArticle(source, scramble_key);
  if (!conversion.refusals.empty()) {
    for (const article::Refusal& refusal : conversion.refusals)
      std::cerr << source_path << ":" << refusal.line << ": " << refusal.reason << "\n";
    std::remove(disk_path.c_str());
    return kExitRefused;
  }
  if (!WriteWholeFile(disk_path, conversion.disk_bytes)) {
    std::cerr << disk_path << ": cannot write: " << std::strerror(errno) << "\n";
    return kExitRefused;
  }
  return 0;
}
