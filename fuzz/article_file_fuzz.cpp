// Any bytes as an article file: the DOS text reader and LoadArticle, plain
// and, for the hidden section, unscrambled, must give the file's lines, cut
// to the buffer, and a page count in range.
#include <unistd.h>

#include <string_view>

#include "fuzz/dos_text_model.h"
#include "fuzz/scratch_folder.h"
#include "issue/issue_settings.h"
#include "reader/article_loading.h"
#include "reader/reader_state.h"

namespace {

bool Prepare() {
  EnterScratchFolder("kw-fuzz-article");
  WriteScratchFile("10.txt", nullptr, 0);
  Require(symlink("10.txt", "60.txt") == 0, "hidden article linked");
  return true;
}

std::string Unscrambled(std::string_view line) {
  std::string out;
  for (char c : line.substr(0, 64))
    out += static_cast<char>(static_cast<unsigned char>(c) - issue::kScrambleConstant);
  return out;
}

void CheckLoaded(std::int16_t section, bool scrambled, const std::vector<std::string>& lines) {
  LoadArticle(section, 0);
  const std::size_t held = lines.size() < kBufferLines ? lines.size() : kBufferLines;
  for (std::size_t i = 0; i < kBufferLines; ++i) {
    const std::string_view stored = LineBuffer[i].View();
    if (i >= held) {
      Require(stored.empty(), "lines past the file's end are empty");
      continue;
    }
    const std::string_view raw = std::string_view(lines[i]).substr(0, 64);
    Require(scrambled ? stored == Unscrambled(lines[i]) : stored == raw, "each line as the file holds it");
  }
  Require(LastPageIndex == (static_cast<int>(held) - 1) / 20, "last page of the lines held");
  Require(LastPageIndex >= 0 && LastPageIndex <= 12, "at most 13 pages");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  WriteScratchFile("10.txt", data, size);
  const std::vector<std::string> lines = ModelLines(data, size);
  CheckTextFileReading("10.txt", lines);
  ResetReaderState();
  CheckLoaded(1, false, lines);
  HiddenUnlocked = true;
  CheckLoaded(6, true, lines);
  CheckLoaded(1, false, lines);
  return 0;
}
