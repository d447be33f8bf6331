#include "platform/window/screenshot_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/snapshot.h"

namespace {

constexpr int kMaxNumber = 9999;

// Only the name's letters, digits, "-" and "_", so the file stays in `dir`.
std::string FileStem(const char* name) {
  std::string stem;
  for (const char* p = name; p != nullptr && *p != '\0'; ++p) {
    const char c = *p;
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (plain) stem += c;
  }
  return stem.empty() ? "screen" : stem;
}

}  // namespace

std::string SaveScreenshot(const std::string& dir, const char* name, int& next_number,
                           const Framebuffer& picture, std::string& error) {
  const std::string stem = FileStem(name);
  for (; next_number <= kMaxNumber; ++next_number) {
    char file[32];
    std::snprintf(file, sizeof file, "-%04d.png", next_number);
    const std::string path = dir + "/" + stem + file;
    // Claiming the name first keeps another program's file, or a second
    // screenshot, from being written over.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = path + ": " + std::strerror(errno);
      return {};
    }
    close(fd);
    ++next_number;
    if (WritePng(path, picture)) return path;
    unlink(path.c_str());
    error = path + ": cannot be written";
    return {};
  }
  error = dir + ": every screenshot number is taken";
  return {};
}
