// kw_export on the disk the build makes: every text comes back byte for byte
// through the article converter, the hidden section only with its code, and
// the HTML edition is valid and holds every text.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "issue/catalogue.h"
#include "tests/issue/export_run.h"
#include "tools/export/issue_contents.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDisk = KW_DISK_DIR;

class BuiltDiskExport : public ExportRun {
 protected:
  // Exports the built disk into dir_/out with the code given on standard input.
  fs::path ExportWithCode() {
    const fs::path out = dir_ / "out";
    const fs::path code = Write("code", std::string(kTestCode) + "\n");
    EXPECT_EQ(Export("--access-code - " + Quoted(kDisk) + " " + Quoted(out) + " <" + Quoted(code)), 0)
        << stderr_;
    return out;
  }
};

// The article files the catalogue names, the hidden section's last.
std::vector<std::string> CatalogueFiles() {
  std::vector<std::string> names;
  for (int section = 1; section <= issue::kSectionCount; ++section) {
    const issue::CatalogueSection& s = section == issue::kHiddenSectionNumber
                                           ? issue::HiddenSection()
                                           : issue::CatalogueSectionNumber(section);
    for (std::size_t slot = 0; slot < s.articles.size(); ++slot)
      names.push_back(std::to_string(section) + std::to_string(slot) + ".txt");
  }
  return names;
}

TEST_F(BuiltDiskExport, EveryTextBuildsBackIntoItsDiskFileByteForByte) {
  const fs::path out = ExportWithCode();
  EXPECT_EQ(stderr_, "") << "the built disk exports without a warning";
  std::vector<std::string> exported;
  for (const fs::path& text : ArticleTexts(out)) {
    exported.push_back(text.filename().string());
    EXPECT_TRUE(BuildsBackTo(text, kDisk / text.filename())) << text << "\n" << stderr_;
  }
  std::vector<std::string> expected = CatalogueFiles();
  std::sort(expected.begin(), expected.end());
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(exported, expected);
  EXPECT_TRUE(BuildsBackTo(out / "text" / "list.txt", kDisk / "list.txt"));
}

TEST_F(BuiltDiskExport, HiddenSectionOnlyWithTheRightCode) {
  const fs::path plain = dir_ / "plain";
  ASSERT_EQ(Export(Quoted(kDisk) + " " + Quoted(plain)), 0) << stderr_;
  EXPECT_FALSE(fs::exists(plain / "text" / "6 HIDDEN PART"));
  EXPECT_FALSE(fs::exists(plain / "html" / "60.html"));
  EXPECT_NE(Read(plain / "text" / "index.txt").find("\n6 POMOC\n"), std::string::npos);

  const fs::path wrong = dir_ / "wrong";
  EXPECT_EQ(Export("--access-code zly-kod " + Quoted(kDisk) + " " + Quoted(wrong)), 3);
  EXPECT_NE(stderr_.find("wrong access code"), std::string::npos) << stderr_;
  EXPECT_FALSE(fs::exists(wrong));

  const fs::path unlocked = dir_ / "unlocked";
  ASSERT_EQ(Export(std::string("--access-code ") + kTestCode + " " + Quoted(kDisk) + " " + Quoted(unlocked)),
            0)
      << stderr_;
  for (const char* name : {"60", "61", "62", "63"}) {
    EXPECT_TRUE(fs::exists(unlocked / "text" / "6 HIDDEN PART" / (std::string(name) + ".txt"))) << name;
    EXPECT_TRUE(fs::exists(unlocked / "html" / (std::string(name) + ".html"))) << name;
  }
  EXPECT_NE(Read(unlocked / "html" / "index.html").find("6 HIDDEN PART"), std::string::npos);
  EXPECT_EQ(AllBytesBelow(unlocked).find(kTestCode), std::string::npos) << "the code is never written out";

  // The code kept out of the command line: typed or from input, never taken
  // from the setting that only changes what it is.
  const fs::path from_setting = dir_ / "from-setting";
  EXPECT_EQ(Export("--hidden " + Quoted(kDisk) + " " + Quoted(from_setting) + " </dev/null"), 2);
  EXPECT_NE(stderr_.find("no access code on standard input"), std::string::npos) << stderr_;
  EXPECT_FALSE(fs::exists(from_setting));
  const fs::path code = Write("code", std::string(kTestCode) + "\n");
  const fs::path from_input = dir_ / "from-input";
  ASSERT_EQ(Export("--hidden " + Quoted(kDisk) + " " + Quoted(from_input) + " <" + Quoted(code)), 0)
      << stderr_;
  EXPECT_TRUE(fs::exists(from_input / "html" / "60.html"));
  EXPECT_EQ(Run("env -u KWADRYNA_ACCESS_CODE " + NoSettingsFile() + " " + KW_EXPORT_TOOL + " --hidden " +
                Quoted(kDisk) + " " + Quoted(dir_ / "from-input-2") + " <" + Quoted(code)),
            3)
      << "without the setting the disk's own code is asked for";
  EXPECT_FALSE(fs::exists(dir_ / "from-input-2"));
}

TEST_F(BuiltDiskExport, HtmlEditionIsValidAndHoldsEveryText) {
  const fs::path out = ExportWithCode();
  std::size_t pages = 0;
  for (const fs::directory_entry& page : fs::directory_iterator(out / "html")) {
    if (page.path().extension() != ".html") continue;
    ++pages;
    EXPECT_EQ(TidyProblems(page.path()), "") << page.path();
    const std::string html = Read(page.path());
    EXPECT_NE(html.find("<html lang=\"pl\">"), std::string::npos) << page.path();
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << page.path();
  }
  std::vector<fs::path> texts = ArticleTexts(out);
  texts.push_back(out / "text" / "list.txt");
  EXPECT_EQ(pages, texts.size() + 1) << "a page for every text, and the index";
  for (const fs::path& text : texts) {
    const fs::path page = out / "html" / text.filename().replace_extension(".html");
    EXPECT_EQ(PageText(Read(page)), Words(Read(text))) << page;
  }
  const std::string index = Read(out / "html" / "index.html");
  for (const exporter::ExportedSection& section : exporter::IssueContents(true))
    for (const exporter::ExportedArticle& article : section.articles)
      EXPECT_NE(index.find("<a href=\"" + article.pageName + "\">" + article.title + "</a>"),
                std::string::npos)
          << article.title;
}

}  // namespace
