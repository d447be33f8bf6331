// Every "open in the magazine" link of the HTML edition, followed headless:
// its keys open the article it stands on at its first page, and no link
// leads into the hidden section.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "reader/run_reader.h"
#include "tests/support/headless_run.h"
#include "tests/support/snapshot_files.h"
#include "tests/support/test_disks.h"
#include "tools/export/issue_export.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kReaderPage = "../reader.html";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> references[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [reference, character] : references)
    text = std::regex_replace(text, std::regex(reference), character);
  return text;
}

// The first group of `pattern` in `page`, or empty.
std::string Found(const std::string& page, const std::string& pattern) {
  std::smatch match;
  return std::regex_search(page, match, std::regex(pattern)) ? Unescaped(match[1].str()) : std::string();
}

// The first line of the page's first paragraph (a title, which stands
// alone) that holds anything but blanks, without the blanks around it, as
// the screen's words hold a line.
std::string FirstTextLine(const std::string& page) {
  for (const std::string& line : Lines(Found(page, "<p id=\"p1\" class=\"[^\"]*\">([^<]*)</p>"))) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos) return line.substr(start, line.find_last_not_of(' ') + 1 - start);
  }
  return {};
}

class MagazineLinksTest : public testing::Test {
 protected:
  void SetUp() override {
    disk_ = CopyOfBuiltDisk("kw-links-disk");
    out_ = MakeTempFolder("kw-links-export");
    exporter::ExportReport report;
    ASSERT_TRUE(exporter::ExportIssue({disk_, out_, true, kReaderPage, {}}, report));
  }
  void TearDown() override {
    if (!HasFailure()) {
      fs::remove_all(disk_);
      fs::remove_all(out_);
    }
  }

  // The words of the screen the keys lead to.
  std::vector<std::string> WordsAfter(const std::string& keys) {
    HeadlessOptions options;
    options.keys = keys + " text:there";
    options.workDir = disk_;
    const HeadlessRun run = RunHeadless(RunReader, "reader", options);
    EXPECT_EQ(run.exitCode, 0) << keys;
    const std::vector<std::string> words = ReadTextLines(run.SnapPath("there.txt"));
    fs::remove_all(run.outDir);
    return words;
  }

  std::string disk_;
  std::string out_;
};

TEST_F(MagazineLinksTest, EachArticlesLinkOpensItsFirstPageAndNoneTheHiddenSection) {
  const std::string link_start = std::string("class=\"magazine\" href=\"") + kReaderPage + "#keys=";
  std::vector<fs::path> pages;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(out_) / "html"))
    if (entry.path().extension() == ".html" && entry.path().filename() != "index.html")
      pages.push_back(entry);
  std::sort(pages.begin(), pages.end());
  ASSERT_FALSE(pages.empty());
  for (const fs::path& path : pages) {
    SCOPED_TRACE(path.filename().string());
    const std::string page = ReadWholeFile(path);
    const std::string keys =
        std::regex_replace(Found(page, link_start + "([^\"]*)\""), std::regex("%20"), " ");
    const bool hidden = path.filename().string().starts_with("6");
    if (hidden || path.filename() == "list.html") {
      EXPECT_EQ(keys, "") << "no link into the hidden section, nor for Kartolist's text";
      continue;
    }
    ASSERT_NE(keys, "");
    const std::vector<std::string> words = WordsAfter(keys);
    const std::string title = Found(page, "<h1>([^<]*)</h1>");
    const std::string author = Found(page, "<p class=\"author\">Autor: ([^<]*)</p>");
    const std::string header[] = {title, author};
    EXPECT_NE(std::search(words.begin(), words.end(), std::begin(header), std::end(header)), words.end())
        << keys << ": the article's title and author are not on the screen";
    const std::string first_line = FirstTextLine(page);
    EXPECT_NE(
        std::find(words.begin(), words.end(), first_line.substr(0, first_line.find_last_not_of(' ') + 1)),
        words.end())
        << keys << ": the first page does not begin the article: " << first_line;
  }
}

}  // namespace
