// The index's text read back as it was written; what is no index is named
// with its line; the keys and page of a line far into an article.
#include "search/search_index.h"

#include <gtest/gtest.h>

#include <string>

#include "search/magazine_keys.h"

namespace {

TEST(SearchIndexTest, ReadsBackWhatItWrote) {
  search::SearchIndex index;
  search::AddArticle(index, {6, "TAJNE", 3, 4, true, "63.html", "Tytuł\tz tabulatorem", "Ktoś"});
  search::AddLine(index, "Pierwszy wiersz", 1);
  search::AddLine(index, "", 0);
  search::AddArticle(index, {2, "ROZRYWKA", 0, 9, false, "20.html", "DOOM", "Wędrowiec"});
  search::AddLine(index, "drugi\rz powrotem", 3);
  const std::string text = search::SearchIndexText(index);
  EXPECT_EQ(text,
            "KWADRYNA search index 1\n"
            "article\t6\tTAJNE\t3\t4\t1\t63.html\tTytuł z tabulatorem\tKtoś\n"
            "1\tPierwszy wiersz\n"
            "0\t\n"
            "article\t2\tROZRYWKA\t0\t9\t0\t20.html\tDOOM\tWędrowiec\n"
            "3\tdrugi z powrotem\n");
  search::SearchIndex read;
  std::string error;
  ASSERT_TRUE(search::ReadSearchIndex(text, read, error)) << error;
  EXPECT_EQ(search::SearchIndexText(read), text);
  ASSERT_EQ(read.articles.size(), 2U);
  EXPECT_TRUE(read.articles[0].hidden);
  EXPECT_EQ(read.articles[1].firstLine, 2U);
  EXPECT_EQ(read.lines[2].words.size(), 3U);
}

TEST(SearchIndexTest, NamesTheLineOfWhatIsNoIndex) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "empty"},
      {"KWADRYNA search index 2\n", "line 1: not a search index of this issue"},
      {"KWADRYNA search index 1\n1\tline\n", "line 2: a line before the first article"},
      {"KWADRYNA search index 1\narticle\t1\tA\t0\t1\t0\t10.html\tT\n",
       "line 2: an article that is not section, name, slot, count, hidden, page, title, author"},
      {"KWADRYNA search index 1\narticle\t1\tA\t0\t1\t2\t10.html\tT\tA\n",
       "line 2: an article that is not section, name, slot, count, hidden, page, title, author"},
      {"KWADRYNA search index 1\narticle\t1\tA\t0\t1\t0\t10.html\tT\tA\n-1\tline\n",
       "line 3: neither an article nor a paragraph number and a line"},
      {"KWADRYNA search index 1\narticle\t1\tA\t0\t1\t0\t10.html\tT\tA\nline\n",
       "line 3: neither an article nor a paragraph number and a line"},
  };
  for (const auto& [text, reason] : cases) {
    search::SearchIndex index;
    std::string error;
    EXPECT_FALSE(search::ReadSearchIndex(text, index, error)) << text;
    EXPECT_EQ(error, reason) << text;
    EXPECT_TRUE(index.articles.empty());
  }
}

TEST(SearchIndexTest, HoldsTheLinesTheMagazineShows) {
  search::SearchIndex index;
  search::AddArticle(index, {1, "SOFTWARE", 0, 6, false, "10.html", "T", "A"});
  for (int line = 0; line < 300; ++line) search::AddLine(index, "wiersz", 1);
  EXPECT_EQ(index.articles[0].lineCount, 260U);
  EXPECT_EQ(search::MagazinePage(259), 13);
}

TEST(SearchIndexTest, OpensALineAtItsPageThroughDigitsAndRight) {
  struct Case {
    std::size_t line;
    const char* keys;
  };
  const Case cases[] = {
      {0, "4 Down Enter"},           {19, "4 Down Enter"},
      {20, "4 Down Enter 2"},        {179, "4 Down Enter 9"},
      {180, "4 Down Enter 0"},       {199, "4 Down Enter 0"},
      {200, "4 Down Enter 0 Right"}, {259, "4 Down Enter 0 Right Right Right"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(search::MagazineKeysToPage(4, 1, 14, search::MagazinePage(c.line)), c.keys) << c.line;
}

}  // namespace
