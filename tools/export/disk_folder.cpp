#include "tools/export/disk_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace exporter {

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Opens without blocking (a pipe in the file's place must not hang the open)
// and keeps only a regular file: -1 for anything else.
int OpenRegularFile(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno != ENOENT) error = std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

bool ReadDiskFolder(const std::string& path, DiskFolder& folder, std::string& error) {
  const std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
  if (dir == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  folder.path = path;
  folder.names.clear();
  while (const dirent* entry = readdir(dir.get())) folder.names.emplace_back(entry->d_name);
  std::sort(folder.names.begin(), folder.names.end());
  return true;
}

int OpenDiskFile(const DiskFolder& folder, std::string_view name, std::string& error) {
  error.clear();
  const std::string prefix = folder.path + "/";
  if (std::binary_search(folder.names.begin(), folder.names.end(), name)) {
    const int fd = OpenRegularFile(prefix + std::string(name), error);
    if (fd >= 0 || !error.empty()) return fd;
  }
  for (const std::string& entry : folder.names) {
    if (entry == name || !SameIgnoringCase(entry, name)) continue;
    const int fd = OpenRegularFile(prefix + entry, error);
    if (fd >= 0 || !error.empty()) return fd;
  }
  return -1;
}

}  // namespace exporter
