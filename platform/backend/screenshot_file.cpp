#include "platform/backend/screenshot_file.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/dos/command_line.h"
#include "platform/machine/output_file.h"
#include "platform/outputs/png_file.h"
#include "platform/translation.h"

namespace {

constexpr int kMaxNumber = 9999;

std::string g_dir;      // where the run's screenshots go; empty: the default folder
int g_next_number = 1;  // the first number to try for the next one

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

std::string RealFolder(const char* path) {
  char resolved[PATH_MAX];
  return realpath(path, resolved) != nullptr ? std::string(resolved) : std::string();
}

// The folder of the running program's file.
std::string ProgramFolder() {
  const std::string program = RealFolder("/proc/self/exe");
  const std::size_t slash = program.find_last_of('/');
  return slash == std::string::npos ? std::string() : program.substr(0, slash == 0 ? 1 : slash);
}

std::string PicturesFolder() {
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  if (pictures != nullptr && pictures[0] == '/') return pictures;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return {};
  return std::string(home) + "/Pictures";
}

}  // namespace

std::string DefaultScreenshotFolder(std::string& reason) {
  const std::string current = RealFolder(".");
  if (!current.empty() && current == ProgramFolder() && access(".", W_OK) == 0) return ".";
  const std::string pictures = PicturesFolder();
  if (pictures.empty()) {
    reason = "no folder for screenshots: the current one takes none and HOME is not set";
    return {};
  }
  const std::string folder = pictures + "/KWADRYNA";
  if (!MakeFolders(folder, reason)) {
    reason = folder + ": " + reason;
    return {};
  }
  return folder;
}

std::string SaveScreenshot(const std::string& dir, const char* name, int& next_number,
                           const Framebuffer& picture, std::string& error) {
  const std::string stem = FileStem(name);
  const auto numbered = [&stem](int number) {
    char file[32];
    std::snprintf(file, sizeof file, "-%04d.png", number);
    return stem + file;
  };
  if (next_number > kMaxNumber) {
    error = dir + ": every screenshot number is taken";
    return {};
  }
  OutputFile file;
  std::string reason;
  if (!BeginNewOutputFile(dir, numbered(next_number), file, reason)) {
    error = dir + "/" + numbered(next_number) + ": " + reason;
    return {};
  }
  WritePngInto(file, picture);
  // Written once, then put under the first number not taken: another
  // program's file, or an earlier screenshot, is never written over.
  for (; next_number <= kMaxNumber; ++next_number) {
    file.path = dir + "/" + numbered(next_number);
    if (FinishOutputFile(file, false, reason)) {
      ++next_number;
      return file.path;
    }
    if (errno != EEXIST) {
      error = file.path + ": " + reason;
      return {};
    }
  }
  AbandonOutputFile(file);
  error = dir + ": every screenshot number is taken";
  return {};
}

void BeginScreenshots(const std::string& dir) {
  g_dir = dir;
  g_next_number = 1;
}

// Said on standard error too, as the backend shows it.
std::string TakeScreenshot(const Framebuffer& picture) {
  std::string error;
  const std::string folder = g_dir.empty() ? DefaultScreenshotFolder(error) : g_dir;
  const std::string path =
      folder.empty() ? std::string() : SaveScreenshot(folder, ProgramName(), g_next_number, picture, error);
  const std::string said =
      path.empty() ? Translated("screenshot not saved: ") + error : Translated("screenshot saved as ") + path;
  TellUser(said);
  return said;
}
