// The files of a disk folder, found as the reader finds them: the exact name
// first, else the name that matches ignoring case and sorts first; only
// regular files (or links to them) count, so a folder, a device or a pipe in
// an article's place is a missing article and nothing can block the reading.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace exporter {

struct DiskFolder {
  std::string path;
  std::vector<std::string> names;  // every entry, sorted
};

// Lists the folder; false with the reason in `error` when it cannot be read.
bool ReadDiskFolder(const std::string& path, DiskFolder& folder, std::string& error);

// Opens the file `name` stands for, for reading: its descriptor, -1 when
// there is no such regular file (`error` empty) or it cannot be opened
// (`error` says why).
int OpenDiskFile(const DiskFolder& folder, std::string_view name, std::string& error);

}  // namespace exporter
