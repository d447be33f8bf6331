#include "platform/snapshot.h"

#include <cstdio>

#include "platform/machine/output_file.h"
#include "platform/machine/screen_mode.h"
#include "platform/machine/screen_text.h"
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

bool WriteScreenWords(const std::string& path, std::string& reason) {
  OutputFile file;
  if (!BeginOutputFile(path, file, reason)) return false;
  WriteTextInto(file, ScreenWordsText());
  return FinishOutputFile(file, true, reason);
}
