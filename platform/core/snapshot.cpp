#include "platform/snapshot.h"

#include <cstdio>

#include "platform/core/screen_text.h"
#include "platform/video_mode.h"

namespace {

bool WriteWhole(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool WriteTextSnapshot(const std::string& path, const TextScreen& screen) {
  return WriteWhole(path, TextScreenAsUtf8(screen));
}

std::string WriteScreenSnapshot(const std::string& base, bool exact) {
  const bool graphics = InGraphicsMode();
  const std::string path = exact ? base : base + (graphics ? ".png" : ".txt");
  const bool written = graphics ? WritePng(path, Screen()) : WriteTextSnapshot(path, Text());
  return written ? path : std::string();
}
