// Any bytes as Kartolist's text file: the DOS text reader, and the lines
// Kartolist loads from it, must be the file's lines, cut to 64 characters
// and to its 900, giving the page count that goes with them.
#include "fuzz/loaded_lines.h"
#include "fuzz/scratch_folder.h"
#include "issue/disk_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (EnterScratchFolder("kw-fuzz-pager"), true);
  (void)ready;
  const std::vector<std::string> lines = WriteCheckedTextFile("list.txt", "LIST.TXT", data, size);
  const int held = CheckLoadedLines("list.txt", issue::kPagerFileLines, nullptr, lines, ScreenLine);
  const int page_count = (held - 1) / 16 + 1;
  Require(page_count >= 1 && page_count <= 57, "1 to 57 pages");
  return 0;
}
