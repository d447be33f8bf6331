// Any bytes as an article file: the DOS text reader, and the lines the reader
// loads from it (plain, and for the hidden section unscrambled), must be the
// file's lines, cut to 64 characters and to the reader's 260, giving a page
// count in range.
#include <string_view>

#include "fuzz/loaded_lines.h"
#include "fuzz/scratch_folder.h"
#include "issue/disk_files.h"
#include "issue/issue_settings.h"
#include "issue/scramble.h"

namespace {

std::string Unscrambled(std::string_view line) {
  std::string out;
  for (char c : ScreenLine(line))
    out += static_cast<char>(static_cast<unsigned char>(c) - issue::kScrambleConstant);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (EnterScratchFolder("kw-fuzz-article"), true);
  (void)ready;
  const std::vector<std::string> lines = WriteCheckedTextFile("10.txt", "10.txt", data, size);
  const int held = CheckLoadedLines("10.txt", issue::kArticleFileLines, nullptr, lines, ScreenLine);
  CheckLoadedLines("10.txt", issue::kArticleFileLines, issue::UnscrambleLine, lines, Unscrambled);
  const int last_page_index = (held - 1) / 20;
  Require(last_page_index >= 0 && last_page_index <= 12, "at most 13 pages");
  return 0;
}
