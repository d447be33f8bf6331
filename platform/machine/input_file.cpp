#include "platform/machine/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

int OpenInputFile(const std::string& path, long long most_bytes, long long& size, std::string& reason) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    reason = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    reason = "a folder, not a file";
    errno = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    reason = "not a regular file";
    errno = EINVAL;
  } else if (info.st_size > most_bytes) {
    reason = "larger than " + std::to_string(most_bytes) + " bytes";
    errno = EFBIG;
  } else {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = info.st_size;
    return fd;
  }
  const int failure = errno;
  close(fd);
  errno = failure;
  return -1;
}

bool ReadInputFile(const std::string& path, long long most_bytes, std::string& contents,
                   std::string& reason) {
  long long size = 0;
  const int fd = OpenInputFile(path, most_bytes, size, reason);
  if (fd < 0) return false;
  // No more than it held when opened: a file that grows meanwhile is cut.
  // One byte past that is asked for all the same, so that a file that
  // cannot be read at all (/proc/self/mem, which says it is empty) fails.
  contents.resize(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  while (got < contents.size()) {
    const ssize_t n = read(fd, contents.data() + got, contents.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = std::strerror(errno);
      close(fd);
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  contents.resize(std::min(got, static_cast<std::size_t>(size)));
  close(fd);
  return true;
}
