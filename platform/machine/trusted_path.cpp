#include "platform/machine/trusted_path.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/machine/quoted_text.h"

namespace {

// As many links on one way as the kernel follows.
constexpr int kMaxLinks = 40;

// A folder opened only to reach names in it (search right is enough).
#ifdef O_PATH
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

struct Walk {
  int linksLeft = kMaxLinks;
  std::string reason;
};

bool Fail(Walk& walk, const std::string& reason) {
  walk.reason = reason;
  return false;
}

bool Trusted(const struct stat& link) {
  return link.st_uid == geteuid() || link.st_uid == 0;
}

// Refuses a link of another user, or one link too many; true when it may be followed.
bool MayFollow(const struct stat& link, const std::string& shown, Walk& walk) {
  if (!Trusted(link))
    return Fail(walk, "the link " + Quoted(shown) + " belongs to another user (uid " +
                          std::to_string(link.st_uid) + "); not followed");
  if (--walk.linksLeft < 0) return Fail(walk, std::strerror(ELOOP));
  return true;
}

bool ReadLinkAt(int folder, const char* name, std::string& target, Walk& walk) {
  char text[PATH_MAX];
  const ssize_t size = readlinkat(folder, name, text, sizeof text);
  if (size < 0 || static_cast<std::size_t>(size) >= sizeof text)
    return Fail(walk, std::strerror(size < 0 ? errno : ENAMETOOLONG));
  target.assign(text, static_cast<std::size_t>(size));
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder `path` names from the folder `at`, one name at a time: a link
// is read and its target walked the same way, from the folder it is in.
int OpenFolderFrom(int at, const std::string& path, bool make, Walk& walk) {
  int folder = openat(at, path.starts_with('/') ? "/" : ".", kFolderFlags);
  if (folder < 0) {
    Fail(walk, std::strerror(errno));
    return -1;
  }
  for (std::size_t start = 0; folder >= 0 && start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    const std::string shown = path.substr(0, end);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    struct stat info {};
    bool found = fstatat(folder, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (!found && errno == ENOENT && make && (mkdirat(folder, part.c_str(), 0777) == 0 || errno == EEXIST))
      found = fstatat(folder, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    int next = -1;
    std::string target;
    if (!found) {
      Fail(walk, std::strerror(errno));
    } else if (S_ISLNK(info.st_mode)) {
      if (MayFollow(info, shown, walk) && ReadLinkAt(folder, part.c_str(), target, walk))
        next = OpenFolderFrom(folder, target, make, walk);
    } else if (!S_ISDIR(info.st_mode)) {
      Fail(walk, std::strerror(ENOTDIR));
    } else if ((next = openat(folder, part.c_str(), kFolderFlags | O_NOFOLLOW)) < 0) {
      Fail(walk, std::strerror(errno));
    }
    close(folder);
    folder = next;
  }
  return folder;
}

}  // namespace

int OpenTrustedFolder(const std::string& path, bool make, std::string& reason) {
  Walk walk;
  const int folder = OpenFolderFrom(AT_FDCWD, path, make, walk);
  if (folder < 0) reason = walk.reason;
  return folder;
}

bool OpenTrustedTarget(const std::string& path, int& folder, std::string& name, std::string& reason) {
  Walk walk;
  folder = OpenFolderFrom(AT_FDCWD, FolderOf(path), false, walk);
  name = NameOf(path);
  std::string shown = path;
  while (folder >= 0) {
    struct stat info {};
    if (name.empty() || name == "." || name == "..") {
      Fail(walk, std::strerror(EISDIR));
    } else if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return true;  // a new file
      Fail(walk, std::strerror(errno));
    } else if (S_ISREG(info.st_mode)) {
      return true;
    } else if (!S_ISLNK(info.st_mode)) {
      Fail(walk, S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file");
    } else if (MayFollow(info, shown, walk)) {
      // Only a link to a regular file is written through.
      struct stat led_to {};
      std::string target;
      if (fstatat(folder, name.c_str(), &led_to, 0) != 0) {
        Fail(walk, errno == ENOENT ? "a link that leads nowhere" : std::strerror(errno));
      } else if (!S_ISREG(led_to.st_mode)) {
        Fail(walk, S_ISDIR(led_to.st_mode) ? std::strerror(EISDIR) : "not a regular file");
      } else if (ReadLinkAt(folder, name.c_str(), target, walk)) {
        const int next = OpenFolderFrom(folder, FolderOf(target), false, walk);
        close(folder);
        folder = next;
        name = NameOf(target);
        shown = target;
        continue;
      }
    }
    close(folder);
    folder = -1;
  }
  reason = walk.reason;
  return false;
}
