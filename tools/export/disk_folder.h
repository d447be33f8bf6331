// The files of a disk folder, found as the reader finds them: the exact name
// first, else the name that matches ignoring case and sorts first. Only
// regular files inside the folder count: a link is followed only when it
// leads to one inside, so nothing elsewhere on the machine (a password file,
// a process's environment) reaches an edition; a folder, a device or a pipe
// in an article's place is passed over and nothing can block the reading.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace exporter {

struct DiskFolder {
  std::string path;
  std::string realPath;            // with every link resolved: what "inside" means
  std::vector<std::string> names;  // every entry, sorted
};

// Lists the folder; false with the reason in `error` when it cannot be read.
bool ReadDiskFolder(const std::string& path, DiskFolder& folder, std::string& error);

// A disk file opened for reading, or why there is none.
struct DiskFile {
  int fd = -1;
  long long size = 0;                // as found when opened: no more is read
  std::string error;                 // it is there but cannot be opened
  std::vector<std::string> skipped;  // entries of its name passed over, each with why
};

DiskFile OpenDiskFile(const DiskFolder& folder, std::string_view name);

}  // namespace exporter
