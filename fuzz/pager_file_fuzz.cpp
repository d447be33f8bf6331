// Any bytes as Kartolist's text file: the DOS text reader and LoadPagerFile
// must give the file's lines, cut to 64 characters and 900 lines, and the
// page count that goes with them.
#include "fuzz/dos_text_model.h"
#include "fuzz/scratch_folder.h"
#include "pager/pager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (EnterScratchFolder("kw-fuzz-pager"), true);
  (void)ready;
  WriteScratchFile("list.txt", data, size);
  const std::vector<std::string> lines = ModelLines(data, size);
  CheckTextFileReading("LIST.TXT", lines);
  LoadPagerFile(std::string_view("list.txt"));
  const std::size_t held = lines.size() < kPagerLineCount ? lines.size() : kPagerLineCount;
  for (std::size_t i = 0; i < kPagerLineCount; ++i) {
    const std::string_view stored = PagerLines[i].View();
    Require(i < held ? stored == std::string_view(lines[i]).substr(0, 64) : stored.empty(),
            "each line as the file holds it, the rest empty");
  }
  Require(PagerPageCount == (static_cast<int>(held) - 1) / kLinesPerPage + 1, "pages of the lines held");
  Require(PagerPageCount >= 1 && PagerPageCount <= 57, "1 to 57 pages");
  return 0;
}
