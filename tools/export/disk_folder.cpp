#include "tools/export/disk_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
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

// The path with every link resolved; empty when it leads nowhere.
std::string RealPath(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return {};
  std::string real = resolved;
  std::free(resolved);
  return real;
}

bool IsInside(const std::string& real, const std::string& folder) {
  return folder == "/" ? real.size() > 1 : real.starts_with(folder + "/");
}

// Opens without blocking (a pipe in the file's place must not hang the open)
// and without following a link; keeps only a regular file.
int OpenRegularFile(const std::string& path, const std::string& entry, DiskFile& file) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno != ENOENT) file.error = std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file.skipped.push_back(entry + ": not a regular file; passed over");
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  file.size = info.st_size;
  return fd;
}

// Opens the entry, following a link only to a file inside the folder.
int OpenEntry(const DiskFolder& folder, const std::string& entry, DiskFile& file) {
  const std::string path = folder.path + "/" + entry;
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return OpenRegularFile(path, entry, file);
  const std::string real = RealPath(path);
  if (real.empty()) {
    file.skipped.push_back(entry + ": a link that leads nowhere; passed over");
    return -1;
  }
  if (!IsInside(real, folder.realPath)) {
    file.skipped.push_back(entry + ": a link that leads out of the disk folder; not read");
    return -1;
  }
  return OpenRegularFile(real, entry, file);
}

}  // namespace

bool ReadDiskFolder(const std::string& path, DiskFolder& folder, std::string& error) {
  const std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
  if (dir == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  folder.path = path;
  folder.realPath = RealPath(path);
  folder.names.clear();
  while (const dirent* entry = readdir(dir.get())) folder.names.emplace_back(entry->d_name);
  std::sort(folder.names.begin(), folder.names.end());
  return true;
}

DiskFile OpenDiskFile(const DiskFolder& folder, std::string_view name) {
  DiskFile file;
  if (std::binary_search(folder.names.begin(), folder.names.end(), name)) {
    file.fd = OpenEntry(folder, std::string(name), file);
    if (file.fd >= 0 || !file.error.empty()) return file;
  }
  for (const std::string& entry : folder.names) {
    if (entry == name || !SameIgnoringCase(entry, name)) continue;
    file.fd = OpenEntry(folder, entry, file);
    if (file.fd >= 0 || !file.error.empty()) return file;
  }
  return file;
}

}  // namespace exporter
