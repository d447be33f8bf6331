#include "platform/machine/output_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the file goes: the name itself when it is free or a regular file,
// the regular file a link leads to (so the link stays a link). Anything else
// under the name, or a link that leads nowhere, is refused.
bool WriteTarget(const std::string& path, std::string& target, std::string& reason) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      reason = std::strerror(errno);
      return false;
    }
    target = path;
    return true;
  }
  const bool link = S_ISLNK(info.st_mode);
  if (link && stat(path.c_str(), &info) != 0) {
    reason = errno == ENOENT ? "a link that leads nowhere" : std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    return false;
  }
  if (!link) {
    target = path;
    return true;
  }
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) {
    reason = std::strerror(errno);
    return false;
  }
  target = resolved;
  std::free(resolved);
  return true;
}

// The permissions a file made with open(…, 0666) would get.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool MoveIntoPlace(const OutputFile& file, bool replace) {
  if (replace) {
    // A link put in the file's place meanwhile is not replaced.
    struct stat info {};
    if (lstat(file.target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      errno = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
      return false;
    }
    return std::rename(file.tempPath.c_str(), file.target.c_str()) == 0;
  }
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, file.tempPath.c_str(), AT_FDCWD, file.path.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system (or a C library, as the web build's) that cannot rename
  // without replacing can still link.
  if (link(file.tempPath.c_str(), file.path.c_str()) != 0) return false;
  unlink(file.tempPath.c_str());
  return true;
}

}  // namespace

bool BeginOutputFile(const std::string& path, OutputFile& file, std::string& reason) {
  file = OutputFile{};
  if (path.empty() || path.back() == '/') {
    reason = std::strerror(EISDIR);
    return false;
  }
  std::string target;
  if (!WriteTarget(path, target, reason)) return false;
  // Made exclusively under a name nobody can guess, beside where it goes.
  std::string temp = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  fchmod(fd, NewFileMode());
  file.stream = fdopen(fd, "wb");
  if (file.stream == nullptr) {
    reason = std::strerror(errno);
    close(fd);
    unlink(temp.c_str());
    return false;
  }
  file.path = path;
  file.target = target;
  file.tempPath = temp;
  return true;
}

void NoteWriteFailure(OutputFile& file) {
  if (file.failure == 0) file.failure = errno != 0 ? errno : EIO;
}

bool FinishOutputFile(OutputFile& file, bool replace, std::string& reason) {
  if (file.stream != nullptr) {
    if (std::fflush(file.stream) != 0 || std::ferror(file.stream) != 0) NoteWriteFailure(file);
    if (std::fclose(file.stream) != 0) NoteWriteFailure(file);
    file.stream = nullptr;
  }
  if (file.failure == 0 && MoveIntoPlace(file, replace)) return true;
  const int failure = file.failure != 0 ? file.failure : errno;
  reason = std::strerror(failure);
  const bool may_try_another_name = !replace && file.failure == 0 && failure == EEXIST;
  if (!may_try_another_name) unlink(file.tempPath.c_str());
  errno = failure;
  return false;
}

void AbandonOutputFile(OutputFile& file) {
  if (file.stream != nullptr) std::fclose(file.stream);
  file.stream = nullptr;
  if (!file.tempPath.empty()) unlink(file.tempPath.c_str());
  file.tempPath.clear();
}

bool MakeFolders(const std::string& folder, std::string& reason) {
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
      reason = std::strerror(errno);
      return false;
    }
    if (end == std::string::npos) break;
  }
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    reason = std::strerror(ENOTDIR);
    return false;
  }
  return true;
}
