#include "tools/export/output_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace exporter {

namespace {

constexpr std::string_view kManifestHeader = "kwadryna-export manifest 1";
constexpr std::string_view kFileEntry = "file ";
constexpr std::string_view kFolderEntry = "folder ";

std::string Reason() {
  return std::strerror(errno);
}

// A path the manifest may name: relative, made of real names only.
bool IsPlainRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

// The folder holding `relative`'s last part, opened from the root without
// following any link; `leaf` is that last part. -1 when it cannot be reached.
int OpenParent(int root, const std::string& relative, std::string& leaf) {
  int dir = dup(root);
  std::size_t start = 0;
  for (std::size_t slash; dir >= 0 && (slash = relative.find('/', start)) != std::string::npos;
       start = slash + 1) {
    const int next = openat(dir, relative.substr(start, slash - start).c_str(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    close(dir);
    dir = next;
  }
  leaf = relative.substr(start);
  return dir;
}

// Removes a regular file or an empty folder of an earlier export; anything
// else in its place, or a folder the user has put files into, stays.
void RemoveEarlier(int root, const std::string& relative, bool folder) {
  std::string leaf;
  const int dir = OpenParent(root, relative, leaf);
  if (dir < 0) return;
  struct stat info {};
  if (fstatat(dir, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
      (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode)))
    unlinkat(dir, leaf.c_str(), folder ? AT_REMOVEDIR : 0);
  close(dir);
}

struct Manifest {
  bool found = false;  // a manifest of this tool is there
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

Manifest ReadManifest(const std::string& folder) {
  Manifest manifest;
  std::ifstream in(folder + "/" + kManifestName);
  std::string line;
  if (!std::getline(in, line) || line != kManifestHeader) return manifest;
  manifest.found = true;
  while (std::getline(in, line)) {
    const std::string_view entry = line;
    if (entry.starts_with(kFileEntry) && IsPlainRelativePath(entry.substr(kFileEntry.size())))
      manifest.files.emplace_back(entry.substr(kFileEntry.size()));
    if (entry.starts_with(kFolderEntry) && IsPlainRelativePath(entry.substr(kFolderEntry.size())))
      manifest.folders.emplace_back(entry.substr(kFolderEntry.size()));
  }
  return manifest;
}

bool IsEmptyFolder(int root) {
  const int fd = dup(root);
  DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
  if (dir == nullptr) return false;
  bool empty = true;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    empty = empty && (name == "." || name == "..");
  }
  closedir(dir);
  return empty;
}

bool Record(OutputFolder& out, std::string_view kind, const std::string& relative, std::string& error) {
  if (std::fprintf(out.manifest, "%.*s%s\n", static_cast<int>(kind.size()), kind.data(), relative.c_str()) <
          0 ||
      std::fflush(out.manifest) != 0) {
    error = std::string(kManifestName) + ": " + Reason();
    return false;
  }
  return true;
}

}  // namespace

bool OpenOutputFolder(const std::string& path, OutputFolder& out, std::string& error) {
  out.path = path;
  if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
    error = Reason();
    return false;
  }
  out.root = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (out.root < 0) {
    error = errno == ENOTDIR ? "not a folder" : Reason();
    return false;
  }
  const Manifest earlier = ReadManifest(path);
  if (!earlier.found && !IsEmptyFolder(out.root)) {
    error = "the folder holds files that kwadryna-export did not write; give a new or an empty folder";
    CloseOutputFolder(out);
    return false;
  }
  for (const std::string& file : earlier.files) RemoveEarlier(out.root, file, false);
  std::vector<std::string> folders = earlier.folders;
  std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
    return a.size() > b.size();  // inner folders first
  });
  for (const std::string& folder : folders) RemoveEarlier(out.root, folder, true);

  const int fd = openat(out.root, kManifestName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  out.manifest = fd < 0 ? nullptr : fdopen(fd, "w");
  if (out.manifest == nullptr && fd >= 0) close(fd);
  if (out.manifest == nullptr || !Record(out, kManifestHeader, "", error)) {
    error = std::string(kManifestName) + ": " + Reason();
    CloseOutputFolder(out);
    return false;
  }
  return true;
}

bool MakeOutputSubfolder(OutputFolder& out, const std::string& relative, std::string& error) {
  if (!Record(out, kFolderEntry, relative, error)) return false;
  std::string leaf;
  const int dir = OpenParent(out.root, relative, leaf);
  const bool made = dir >= 0 && (mkdirat(dir, leaf.c_str(), 0777) == 0 || errno == EEXIST);
  if (!made) error = relative + ": " + Reason();
  if (dir >= 0) close(dir);
  return made;
}

std::FILE* CreateOutputFile(OutputFolder& out, const std::string& relative, std::string& error) {
  if (!Record(out, kFileEntry, relative, error)) return nullptr;
  std::string leaf;
  const int dir = OpenParent(out.root, relative, leaf);
  const int fd =
      dir < 0 ? -1 : openat(dir, leaf.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (dir >= 0) close(dir);
  std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "w");
  if (file == nullptr) {
    error = relative + ": " + Reason();
    if (fd >= 0) close(fd);
  }
  return file;
}

void RemoveOutputFile(OutputFolder& out, const std::string& relative) {
  RemoveEarlier(out.root, relative, false);
}

bool CloseOutputFile(std::FILE* file) {
  const bool written = std::ferror(file) == 0;
  return std::fclose(file) == 0 && written;
}

bool CloseOutputFolder(OutputFolder& out) {
  bool written = true;
  if (out.manifest != nullptr) written = CloseOutputFile(out.manifest);
  if (out.root >= 0) close(out.root);
  out.manifest = nullptr;
  out.root = -1;
  return written;
}

}  // namespace exporter
