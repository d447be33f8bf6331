#include "platform/dos/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "platform/dos.h"

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "*" any run of characters, "?" exactly one; backtracks only to the last "*".
bool GlobMatches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_name = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_name = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HasWildcards(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

bool DosNameMatches(std::string_view pattern, std::string_view name) {
  if (GlobMatches(pattern, name)) return true;
  return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
         GlobMatches(pattern.substr(0, pattern.size() - 2), name);
}

std::int16_t FindDosFile(std::string_view name, bool wildcards_allowed, std::string& path) {
  std::string folder(name);
  for (char& c : folder) c = c == '\\' ? '/' : c;
  const std::size_t slash = folder.rfind('/');
  const std::string file = slash == std::string::npos ? folder : folder.substr(slash + 1);
  folder = slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : folder.substr(0, slash);
  const bool pattern = HasWildcards(file);
  if (file.empty() || (pattern && !wildcards_allowed)) return kDosFileNotFound;
  const std::string prefix = folder == "/" ? folder : folder + "/";
  if (!pattern && IsRegularFile(prefix + file)) {
    path = prefix + file;
    return kDosOk;
  }
  const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
  if (dir == nullptr) return kDosPathNotFound;
  std::string best;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view entry_name = entry->d_name;
    if (!DosNameMatches(file, entry_name) || (!best.empty() && entry_name >= best)) continue;
    if (IsRegularFile(prefix + std::string(entry_name))) best = entry_name;
  }
  if (best.empty()) return pattern ? kDosNoMoreFiles : kDosFileNotFound;
  path = prefix + best;
  return kDosOk;
}
