// Any bytes as the texts of a disk folder (an article, a hidden one, the
// pager's text, one more by a name in capitals), exported: the export ends,
// leaves no temporary, writes only well-formed UTF-8 texts, and gives the
// same edition again when run over its own.
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "platform/code_page.h"
#include "tools/export/issue_export.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNames[] = {"13.TXT", "60.txt", "list.txt", "10.txt"};
constexpr std::string_view kSeparator = "\xFF\xFE";

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (code_page::DecodeUtf8(text, pos) < 0) return false;
  return true;
}

std::string Edition(const fs::path& out) {
  std::string all;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    Require(!name.starts_with(".") || name == ".kwadryna-export", "no temporary left");
    if (!entry.is_regular_file() || name.starts_with(".")) continue;
    const std::string bytes = ReadWholeFile(entry.path().string());
    if (entry.path().parent_path().parent_path().filename() == "text")
      Require(IsWellFormedUtf8(bytes), "every text well-formed UTF-8");
    all += entry.path().lexically_relative(out).string() + "\n" + bytes;
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (EnterScratchFolder("kw-fuzz-export"), true);
  (void)ready;
  fs::remove_all("disk");
  fs::remove_all("out");
  fs::create_directory("disk");
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* name : kNames) {
    const std::size_t end = rest.find(kSeparator);
    const std::string_view text = rest.substr(0, end);
    WriteScratchFile(std::string("disk/") + name, reinterpret_cast<const std::uint8_t*>(text.data()),
                     text.size());
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + kSeparator.size());
  }

  exporter::ExportReport report;
  const bool done = exporter::ExportIssue({"disk", "out", true, "", ""}, report);
  Require(done == report.errors.empty(), "done exactly when nothing failed");
  Require(done, "a disk folder of regular files always exports");
  const std::string first = Edition("out");
  exporter::ExportReport again;
  Require(exporter::ExportIssue({"disk", "out", true, "", ""}, again), "an export over its own");
  Require(Edition("out") == first, "the same edition again");
  return 0;
}
