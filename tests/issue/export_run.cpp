#include "tests/issue/export_run.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

int ExportRun::Export(const std::string& arguments) {
  return Run(NoSettingsFile() + " KWADRYNA_ACCESS_CODE=" + kTestCode + " timeout 60 " + KW_EXPORT_TOOL + " " +
             arguments);
}

std::string ExportRun::NoSettingsFile() const {
  return "XDG_CONFIG_HOME=" + Quoted(dir_ / "no-settings");
}

std::vector<fs::path> ExportRun::ArticleTexts(const fs::path& out) {
  std::vector<fs::path> texts;
  for (const fs::directory_entry& folder : fs::directory_iterator(out / "text"))
    if (folder.is_directory())
      for (const fs::directory_entry& text : fs::directory_iterator(folder.path()))
        texts.push_back(text.path());
  std::sort(texts.begin(), texts.end());
  return texts;
}

bool ExportRun::BuildsBackTo(const fs::path& text, const fs::path& disk_file) {
  const bool hidden = text.parent_path().filename().string().starts_with("6 ");
  const fs::path built = fs::path(dir_) / "built-back.txt";
  if (Run(std::string(KW_ARTICLE_TOOL) + (hidden ? " --scramble " : " ") + Quoted(text) + " " +
          Quoted(built)) != 0)
    return false;
  return Read(built) == Read(disk_file);
}

std::string ExportRun::TidyProblems(const fs::path& page) {
  Run("tidy -errors -q " + Quoted(page));
  return stdout_ + stderr_;
}

std::string ExportRun::PageText(const std::string& page) {
  const std::size_t open = page.find("<div class=\"text\">\n");
  const std::size_t close = page.find("</div>\n</main>");
  if (open == std::string::npos || close == std::string::npos) return "(no text on the page)";
  const std::string_view markup = std::string_view(page).substr(open, close - open);
  constexpr std::pair<std::string_view, char> kReferences[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string text;
  for (std::size_t i = 0; i < markup.size();) {
    if (markup[i] == '<') {
      i = markup.find('>', i) + 1;
      text += ' ';
      continue;
    }
    const auto known = std::find_if(std::begin(kReferences), std::end(kReferences),
                                    [&](const auto& r) { return markup.substr(i).starts_with(r.first); });
    if (known == std::end(kReferences)) {
      text += markup[i++];
    } else {
      text += known->second;
      i += known->first.size();
    }
  }
  return Words(text);
}

std::string ExportRun::Words(const std::string& text) {
  std::istringstream words(text);
  std::string joined;
  for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

std::string ExportRun::AllBytesBelow(const fs::path& folder) {
  std::string bytes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) bytes += Read(entry.path()) + "\n";
  return bytes;
}
