// The search of kw_export on the disk the build makes: the index beside the
// edition holds every line of the public articles at its paragraph of the
// page, the hidden section only when exported with the code; --find prints
// each line found with its page and the keys that open it.
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "search/search_index.h"
#include "tests/issue/export_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDisk = KW_DISK_DIR;

class ExportSearch : public ExportRun {
 protected:
  search::SearchIndex IndexOf(const fs::path& out) {
    search::SearchIndex index;
    std::string error;
    EXPECT_TRUE(search::ReadSearchIndex(Read(out / "search-index.txt"), index, error)) << error;
    return index;
  }
};

TEST_F(ExportSearch, TheIndexHoldsEveryLineOfThePublicArticlesAtItsParagraph) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(Export(Quoted(kDisk) + " " + Quoted(out)), 0) << stderr_;
  const search::SearchIndex index = IndexOf(out);
  ASSERT_FALSE(index.articles.empty());
  for (const search::IndexedArticle& article : index.articles) {
    SCOPED_TRACE(article.pageName);
    EXPECT_FALSE(article.hidden);
    EXPECT_NE(article.section, 6);
    const std::string page = Read(out / "html" / article.pageName);
    std::istringstream text(
        Read(out / "text" / (std::to_string(article.section) + " " + article.sectionName) /
             (article.pageName.substr(0, article.pageName.find('.')) + ".txt")));
    std::size_t line = article.firstLine;
    for (std::string written; std::getline(text, written); ++line) {
      ASSERT_LT(line, article.firstLine + article.lineCount);
      const search::IndexedLine& indexed = index.lines[line];
      EXPECT_EQ(Words(indexed.text), Words(written));
      if (Words(written).empty()) {
        EXPECT_EQ(indexed.paragraph, 0);
        continue;
      }
      const std::regex paragraph("<p id=\"p" + std::to_string(indexed.paragraph) +
                                 "\" class=\"[^\"]*\">([^<]*)</p>");
      std::smatch found;
      ASSERT_TRUE(std::regex_search(page, found, paragraph)) << indexed.paragraph;
      EXPECT_NE(PageText("<div class=\"text\">\n" + found[1].str() + "</div>\n</main>").find(Words(written)),
                std::string::npos)
          << written;
    }
    EXPECT_EQ(line, article.firstLine + article.lineCount);
  }
}

TEST_F(ExportSearch, TheHiddenSectionIsIndexedOnlyWithTheCode) {
  const fs::path out = dir_ / "out";
  const fs::path code = Write("code", std::string(kTestCode) + "\n");
  ASSERT_EQ(Export("--access-code - " + Quoted(kDisk) + " " + Quoted(out) + " <" + Quoted(code)), 0)
      << stderr_;
  std::size_t hidden = 0;
  for (const search::IndexedArticle& article : IndexOf(out).articles) hidden += article.hidden ? 1 : 0;
  EXPECT_EQ(hidden, 4U);
}

TEST_F(ExportSearch, FindPrintsEachLineWithItsPageAndTheKeysThatOpenIt) {
  ASSERT_EQ(Export("--find 'hymn amigowcu' " + Quoted(kDisk)), 0) << stderr_;
  EXPECT_EQ(
      stdout_,
      "2 ROZRYWKA\tHymn o Amigowcu\tpage 1\tHYMN O AMIGOWCU\t"
      "KWADRYNA_START=\"2 Down Down Down Down Down Down Down Down Enter\"\n"
      "2 ROZRYWKA\tHymn o Amigowcu\tpage 1\tO, Amigowcu, bracie z dyskietką w kieszeni,\t"
      "KWADRYNA_START=\"2 Down Down Down Down Down Down Down Down Enter\"\n"
      "2 ROZRYWKA\tHymn o Amigowcu\tpage 2\tWięc śpiewajmy mu hymn, niech się niesie z echem\t"
      "KWADRYNA_START=\"2 Down Down Down Down Down Down Down Down Enter 2\"\n"
      "4 OD REDAKCJI\tGrettings\tpage 2\t- Bard - Twój \"Hymn o Amigowcu\" wisi u nas na ścianie.\t"
      "KWADRYNA_START=\"4 Down Down Down Down Down Down Down Down Down Down Down Down Down Enter 2\"\n");
  EXPECT_EQ(Export("--find amigowcux " + Quoted(kDisk)), 1);
  EXPECT_EQ(stdout_, "");
  EXPECT_EQ(stderr_, "kwadryna-export: nothing found; \"amigowcu\" finds something\n");
}

TEST_F(ExportSearch, FindSearchesTheHiddenSectionOnlyWithTheCode) {
  const fs::path code = Write("code", std::string(kTestCode) + "\n");
  const std::string words = "świat";
  ASSERT_EQ(Export("--find " + words + " " + Quoted(kDisk)), 0) << stderr_;
  const std::string plain = stdout_;
  ASSERT_EQ(Export("--find " + words + " --access-code - " + Quoted(kDisk) + " <" + Quoted(code)), 0)
      << stderr_;
  EXPECT_EQ(plain.find("(with the access code)"), std::string::npos);
  EXPECT_TRUE(stdout_.starts_with(plain)) << stdout_;
  EXPECT_NE(stdout_.find("6 HIDDEN PART\tOda do Głupoty\tpage 1\tRządzisz światem od początku,\t"
                         "KWADRYNA_START=\"6 Down Enter\" (with the access code)\n"),
            std::string::npos)
      << stdout_;
  EXPECT_EQ(Export("--find " + words + " " + Quoted(kDisk) + " " + Quoted(dir_ / "out")), 2)
      << "one folder only";
}

}  // namespace
