#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/console/text_path.h"
#include "platform/dos.h"
#include "platform/dos/dos_names.h"
#include "platform/machine/activity.h"

namespace {

constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kLf = 10;
constexpr std::uint8_t kCtrlZ = 26;

std::int16_t DosErrorOf(int error) {
  switch (error) {
    case ENOENT:
      return kDosFileNotFound;
    case ENOTDIR:
      return kDosPathNotFound;
    default:
      return kDosAccessDenied;
  }
}

// Opens without blocking (a fifo put in the file's place must not hang the
// open) and keeps only a regular file.
int OpenRegularFile(const std::string& path, std::int16_t& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = DosErrorOf(errno);
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    error = kDosFileNotFound;
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Parts of a file read between two looks at the keys and the window: a
// line of gigabytes is no reason for a window that cannot be closed.
constexpr std::uint32_t kPartsBetweenLooks = 256;
std::uint32_t g_parts_read = 0;

// True while a byte is there to look at; reads the next part of the file
// when the buffer is used up.
bool Fill(TextFile& file) {
  if (file.pos < file.filled) return true;
  if (file.atEnd || file.fd < 0) return false;
  if (++g_parts_read % kPartsBetweenLooks == 0) PollKeys();
  ssize_t got = 0;
  do {
    got = read(file.fd, file.buffer, sizeof file.buffer);
  } while (got < 0 && errno == EINTR);
  if (got < 0) RunTimeIoError(kDosReadError, file.name.View());
  file.pos = 0;
  file.filled = static_cast<std::uint16_t>(got);
  file.atEnd = got == 0;
  return got > 0;
}

// The first CR, LF or Ctrl-Z in [from, to), or `to`.
const std::uint8_t* FindLineStop(const std::uint8_t* from, const std::uint8_t* to) {
  while (from < to && *from != kCr && *from != kLf && *from != kCtrlZ) ++from;
  return from;
}

}  // namespace

void Reset(TextFile& file, std::string_view name) {
  CountActivity();
  Close(file);
  file.name = name;
  file.pos = 0;
  file.filled = 0;
  file.atEnd = false;
  std::string path;
  std::int16_t error = FindDosFile(name, false, path);
  if (error == kDosOk) file.fd = OpenRegularFile(path, error);
  if (error != kDosOk) RunTimeIoError(error, name);
}

bool Eof(TextFile& file) {
  CountActivity();
  if (!Fill(file)) return true;
  if (file.buffer[file.pos] != kCtrlZ) return false;
  file.atEnd = true;
  file.filled = file.pos;
  return true;
}

void ReadLn(TextFile& file, ShortString<255>& line) {
  CountActivity();
  line.Clear();
  while (Fill(file)) {
    const std::uint8_t* start = file.buffer + file.pos;
    const std::uint8_t* stop = FindLineStop(start, file.buffer + file.filled);
    line.Append(
        std::string_view(reinterpret_cast<const char*>(start), static_cast<std::size_t>(stop - start)));
    file.pos = static_cast<std::uint16_t>(stop - file.buffer);
    if (file.pos == file.filled) continue;
    const std::uint8_t byte = *stop;
    if (byte == kCtrlZ) return;  // left for Eof: the file ends here
    ++file.pos;
    if (byte == kCr && Fill(file) && file.buffer[file.pos] == kLf) ++file.pos;
    return;
  }
}

void Close(TextFile& file) {
  CountActivity();
  if (file.fd >= 0) close(file.fd);
  file.fd = -1;
}
