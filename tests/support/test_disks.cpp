#include "tests/support/test_disks.h"

#include <filesystem>

#include "issue/disk_files.h"
#include "tests/support/headless_run.h"

namespace fs = std::filesystem;

std::string MakeResourceDisk(const std::string& prefix) {
  const std::string folder = MakeTempFolder(prefix);
  if (folder.empty()) return folder;
  for (std::string_view name : issue::kResourceFiles)
    fs::copy_file(fs::path(KW_DISK_DIR) / name, fs::path(folder) / name);
  return folder;
}

std::string CopyOfBuiltDisk(const std::string& prefix) {
  const std::string folder = MakeTempFolder(prefix);
  if (folder.empty()) return folder;
  fs::copy(KW_DISK_DIR, folder, fs::copy_options::recursive);
  return folder;
}
