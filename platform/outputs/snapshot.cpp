#include "platform/snapshot.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/machine/output_file.h"
#include "platform/machine/screen_mode.h"
#include "platform/machine/screen_text.h"
#include "platform/machine/text_picture.h"
#include "platform/outputs/png_file.h"
#include "platform/screen_words.h"

namespace {

bool WriteTextInto(OutputFile& file, const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), file.stream) == text.size()) return true;
  NoteWriteFailure(file);
  return false;
}

}  // namespace

std::string SnapshotPath(const std::string& base) {
  return base + (InGraphicsMode() ? ".png" : ".txt");
}

bool WriteScreenSnapshot(const std::string& path, std::string& reason) {
  OutputFile file;
  if (!BeginOutputFile(path, file, reason)) return false;
  if (InGraphicsMode()) {
    WritePngInto(file, Screen());
  } else {
    WriteTextInto(file, TextScreenAsUtf8(Text()));
  }
  return FinishOutputFile(file, true, reason);
}

namespace {

bool NameEndsWith(const std::string& path, std::string_view ending) {
  if (path.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(path[path.size() - ending.size() + i])) != ending[i])
      return false;
  return true;
}

}  // namespace

bool WriteScreenSnapshotAsNamed(const std::string& path, std::string& reason) {
  const bool picture = NameEndsWith(path, ".png") || (!NameEndsWith(path, ".txt") && InGraphicsMode());
  if (picture == InGraphicsMode()) return WriteScreenSnapshot(path, reason);
  if (!picture) return WriteScreenWords(path, reason);
  OutputFile file;
  if (!BeginOutputFile(path, file, reason)) return false;
  const std::unique_ptr<Framebuffer> drawn = std::make_unique<Framebuffer>();
  DrawTextPicture(Text(), *drawn);
  WritePngInto(file, *drawn);
  return FinishOutputFile(file, true, reason);
}

bool WriteScreenWords(const std::string& path, std::string& reason) {
  OutputFile file;
  if (!BeginOutputFile(path, file, reason)) return false;
  WriteTextInto(file, ScreenWordsText());
  return FinishOutputFile(file, true, reason);
}
