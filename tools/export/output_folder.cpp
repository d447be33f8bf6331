#include "tools/export/output_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/machine/output_file.h"
#include "platform/machine/trusted_path.h"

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

// The folder holding `relative` when it is there as a folder (or as a
// regular file), else -1.
int OpenIfThere(int root, const std::string& relative, bool folder, std::string& leaf) {
  const int dir = OpenParent(root, relative, leaf);
  struct stat info {};
  if (dir >= 0 && fstatat(dir, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
      (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode)))
    return dir;
  if (dir >= 0) close(dir);
  return -1;
}

bool IsThere(int root, const std::string& relative, bool folder) {
  std::string leaf;
  const int dir = OpenIfThere(root, relative, folder, leaf);
  if (dir >= 0) close(dir);
  return dir >= 0;
}

// Removes a regular file or an empty folder of an earlier export; anything
// else in its place, or a folder the user has put files into, stays.
void RemoveEarlier(int root, const std::string& relative, bool folder) {
  std::string leaf;
  const int dir = OpenIfThere(root, relative, folder, leaf);
  if (dir < 0) return;
  unlinkat(dir, leaf.c_str(), folder ? AT_REMOVEDIR : 0);
  close(dir);
}

struct Manifest {
  bool found = false;  // a manifest of this tool is there
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

// The longest manifest read: far more than any export lists.
constexpr off_t kManifestLimit = 1 << 20;

// Reads the manifest if one is there, never blocking on or following what
// stands in its place; false (with `error`) when something else is there.
bool ReadManifest(int root, Manifest& manifest, std::string& error) {
  const int fd = openat(root, kManifestName, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return true;
  struct stat info {};
  if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kManifestLimit) {
    error = std::string(kManifestName) + ": not a list this tool wrote; give a new or an empty folder";
    if (fd >= 0) close(fd);
    return false;
  }
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  const ssize_t got = read(fd, text.data(), text.size());
  close(fd);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view entry = std::string_view(text).substr(start, end - start);
    if (start == 0) {
      manifest.found = entry == kManifestHeader;
      if (!manifest.found) return true;
    } else if (entry.starts_with(kFileEntry) && IsPlainRelativePath(entry.substr(kFileEntry.size()))) {
      manifest.files.emplace_back(entry.substr(kFileEntry.size()));
    } else if (entry.starts_with(kFolderEntry) && IsPlainRelativePath(entry.substr(kFolderEntry.size()))) {
      manifest.folders.emplace_back(entry.substr(kFolderEntry.size()));
    }
  }
  return true;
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

// Replaces `relative`'s name by `temporary` (beside it), unless a link, a
// folder or anything but a regular file has that name.
bool MoveIntoPlace(int root, const std::string& relative, const std::string& temporary) {
  std::string leaf;
  const int dir = OpenParent(root, relative, leaf);
  if (dir < 0) return false;
  struct stat info {};
  bool moved = false;
  if (fstatat(dir, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode))
    errno = S_ISLNK(info.st_mode) ? ELOOP : EEXIST;
  else
    moved = renameat(dir, temporary.substr(temporary.find_last_of('/') + 1).c_str(), dir, leaf.c_str()) == 0;
  close(dir);
  return moved;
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

// Puts a new manifest listing `files` and `folders` in place of the old one
// (written beside it first, so a failed write keeps the old). Kept open for
// more entries.
bool WriteManifest(OutputFolder& out, const std::vector<std::string>& files,
                   const std::vector<std::string>& folders, std::string& error) {
  if (out.manifest != nullptr) std::fclose(out.manifest);
  out.manifest = nullptr;
  std::string temporary;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    temporary = TemporaryName(kManifestName);
    fd = openat(out.root, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  out.manifest = fd < 0 ? nullptr : fdopen(fd, "w");
  if (out.manifest == nullptr && fd >= 0) close(fd);
  bool written = out.manifest != nullptr &&
                 std::fprintf(out.manifest, "%.*s\n", static_cast<int>(kManifestHeader.size()),
                              kManifestHeader.data()) > 0;
  for (const std::string& folder : folders) written = written && Record(out, kFolderEntry, folder, error);
  for (const std::string& file : files) written = written && Record(out, kFileEntry, file, error);
  written = written && std::fflush(out.manifest) == 0 &&
            renameat(out.root, temporary.c_str(), out.root, kManifestName) == 0;
  if (!written) {
    error = std::string(kManifestName) + ": " + Reason();
    if (fd >= 0) unlinkat(out.root, temporary.c_str(), 0);
  }
  return written;
}

// Removes the earlier export's entries this one does not have.
void RemoveEarlierExport(OutputFolder& out) {
  const auto kept = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const std::string& file : out.earlierFiles)
    if (!kept(out.files, file)) RemoveEarlier(out.root, file, false);
  std::vector<std::string> folders = out.earlierFolders;
  std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
    return a.size() > b.size();  // inner folders first
  });
  for (const std::string& folder : folders)
    if (!kept(out.folders, folder)) RemoveEarlier(out.root, folder, true);
}

}  // namespace

bool OpenOutputFolder(const std::string& path, OutputFolder& out, std::string& error) {
  out.path = path;
  std::string folder = path;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::size_t slash = folder.find_last_of('/');
  out.name = slash == std::string::npos ? folder : folder.substr(slash + 1);
  if (out.name.empty()) out.name.assign(1, '.');  // the root folder
  out.parent = OpenTrustedFolder(
      slash == std::string::npos ? "." : folder.substr(0, std::max<std::size_t>(slash, 1)), false, error);
  if (out.parent < 0) return false;
  struct stat info {};
  if (fstatat(out.parent, out.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    out.madeNow = mkdirat(out.parent, out.name.c_str(), 0777) == 0;
    if (!out.madeNow) error = Reason();
  } else if (!S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode)) {
    error = "not a folder";
  }
  const int reached = error.empty() ? OpenTrustedFolder(folder, false, error) : -1;
  // Opened again to be read: reached, it may only be searched.
  out.root = reached < 0 ? -1 : openat(reached, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (reached >= 0 && out.root < 0) error = Reason();
  if (reached >= 0) close(reached);
  if (out.root < 0) {
    std::string ignored;
    CloseOutputFolder(out, false, ignored);
    return false;
  }
  Manifest earlier;
  if (!ReadManifest(out.root, earlier, error)) {
    std::string ignored;
    CloseOutputFolder(out, false, ignored);
    return false;
  }
  if (!earlier.found && !IsEmptyFolder(out.root)) {
    error = "the folder holds files that kwadryna-export did not write; give a new or an empty folder";
    std::string ignored;
    CloseOutputFolder(out, false, ignored);
    return false;
  }
  out.earlierFiles = earlier.files;
  out.earlierFolders = earlier.folders;
  // The earlier export stays listed until this one has taken its place.
  if (!WriteManifest(out, out.earlierFiles, out.earlierFolders, error)) {
    std::string ignored;
    CloseOutputFolder(out, false, ignored);
    return false;
  }
  return true;
}

bool MakeOutputSubfolder(OutputFolder& out, const std::string& relative, std::string& error) {
  if (!Record(out, kFolderEntry, relative, error)) return false;
  out.folders.push_back(relative);
  std::string leaf;
  const int dir = OpenParent(out.root, relative, leaf);
  const bool made = dir >= 0 && (mkdirat(dir, leaf.c_str(), 0777) == 0 || errno == EEXIST);
  if (!made) error = relative + ": " + Reason();
  if (dir >= 0) close(dir);
  return made;
}

std::FILE* CreateOutputFile(OutputFolder& out, const std::string& relative, std::string& error) {
  std::string leaf;
  const int dir = OpenParent(out.root, relative, leaf);
  if (dir < 0) {
    error = relative + ": " + Reason();
    return nullptr;
  }
  struct stat info {};
  int fd = -1;
  if (fstatat(dir, leaf.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode)) {
    errno = S_ISLNK(info.st_mode) ? ELOOP : EEXIST;
  } else {
    const std::string folder = relative.substr(0, relative.size() - leaf.size());
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
      const std::string temporary = TemporaryName(leaf);
      if (temporary.empty() || !Record(out, kFileEntry, folder + temporary, error)) break;
      fd = openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd >= 0) {
        out.files.push_back(relative);
        out.temporaries.push_back(folder + temporary);
      } else if (errno != EEXIST) {
        break;
      }
    }
  }
  close(dir);
  std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "w");
  if (file == nullptr) {
    error = relative + ": " + Reason();
    if (fd >= 0) close(fd);
  }
  return file;
}

void RemoveOutputFile(OutputFolder& out, const std::string& relative) {
  for (std::size_t i = 0; i < out.files.size(); ++i) {
    if (out.files[i] != relative) continue;
    RemoveEarlier(out.root, out.temporaries[i], false);
    out.files.erase(out.files.begin() + static_cast<std::ptrdiff_t>(i));
    out.temporaries.erase(out.temporaries.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

bool CloseOutputFile(std::FILE* file) {
  const bool written = std::ferror(file) == 0;
  return std::fclose(file) == 0 && written;
}

bool CloseOutputFolder(OutputFolder& out, bool complete, std::string& error) {
  bool closed = true;
  if (out.manifest != nullptr && complete) complete = std::fflush(out.manifest) == 0;
  std::size_t moved = 0;  // of this export's files, those that took their names
  while (complete && moved < out.files.size()) {
    complete = MoveIntoPlace(out.root, out.files[moved], out.temporaries[moved]);
    if (complete) ++moved;
    if (!complete) error = out.files[moved] + ": " + Reason();
  }
  if (out.root >= 0 && complete) {
    RemoveEarlierExport(out);
    closed = WriteManifest(out, out.files, out.folders, error);
  } else if (out.root >= 0) {
    // The earlier export stays as it was; what this one made goes again.
    for (const std::string& temporary : out.temporaries) RemoveEarlier(out.root, temporary, false);
    std::vector<std::string> folders = out.folders;
    std::reverse(folders.begin(), folders.end());
    for (const std::string& folder : folders)
      if (std::find(out.earlierFolders.begin(), out.earlierFolders.end(), folder) == out.earlierFolders.end())
        RemoveEarlier(out.root, folder, true);
    // Listed still: the earlier export, and whatever of this one took its
    // place before a failure; nothing this one never wrote.
    std::vector<std::string> files = out.earlierFiles;
    std::vector<std::string> kept_folders = out.earlierFolders;
    const auto add_new = [](std::vector<std::string>& names, const std::string& name) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (std::size_t i = 0; i < moved; ++i) add_new(files, out.files[i]);
    for (const std::string& folder : out.folders)
      if (IsThere(out.root, folder, true)) add_new(kept_folders, folder);
    if (files.empty() && kept_folders.empty()) {
      if (out.manifest != nullptr) std::fclose(out.manifest);
      out.manifest = nullptr;
      unlinkat(out.root, kManifestName, 0);
    } else if (out.manifest != nullptr) {
      WriteManifest(out, files, kept_folders, error);
    }
    closed = false;
  }
  if (out.manifest != nullptr) closed = CloseOutputFile(out.manifest) && closed;
  if (out.root >= 0) close(out.root);
  // A folder this export made is not left behind, empty, by a failed one.
  if (!complete && out.madeNow) unlinkat(out.parent, out.name.c_str(), AT_REMOVEDIR);
  if (out.parent >= 0) close(out.parent);
  out.manifest = nullptr;
  out.root = -1;
  out.parent = -1;
  return closed;
}

}  // namespace exporter
