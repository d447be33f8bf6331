// The matching rule, on a small index: case, diacritics both ways, words
// found by their starts, every word in the article, phrases (across a line
// end too), nothing found and the shorter query suggested.
#include "search/search_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/search_answer.h"

namespace {

search::SearchIndex SmallIndex() {
  search::SearchIndex index;
  search::AddArticle(index, {1, "SOFTWARE", 0, 2, false, "10.html", "Zwierzęta", "Rex"});
  search::AddLine(index, "ŻÓŁW, żółw i zolw.", 1);
  search::AddLine(index, "", 0);
  search::AddLine(index, "Kupiliśmy świeże", 2);
  search::AddLine(index, "bułeczki i DOS 6.2 z gry.", 2);
  search::AddArticle(index, {1, "SOFTWARE", 1, 2, false, "11.html", "Gry", "Lucek"});
  search::AddLine(index, "Gra, gry, o grze: Amiga.", 1);
  search::AddLine(index, "DOS-u nie ma, 6 i 2 też nie.", 2);
  return index;
}

// Each line found, as "title line: marked|marked".
std::vector<std::string> Found(const search::SearchIndex& index, const std::string& typed) {
  std::vector<std::string> found;
  for (const search::LineMatch& match : search::FindInIndex(index, search::ParseQuery(typed)).lines) {
    const search::IndexedArticle& article = index.articles[match.article];
    const std::string& text = index.lines[match.line].text;
    std::string entry = article.title + " " + std::to_string(match.line - article.firstLine) + ":";
    for (const search::MarkedSpan& mark : match.marks) {
      entry += entry.back() == ':' ? ' ' : '|';
      entry.append(text, mark.byteBegin, mark.byteEnd - mark.byteBegin);
    }
    found.push_back(entry);
  }
  return found;
}

struct Case {
  const char* typed;
  std::vector<std::string> found;
};

TEST(SearchMatchTest, FindsAsThePolishRuleSays) {
  const search::SearchIndex index = SmallIndex();
  const Case cases[] = {
      // Case never matters; a letter typed plain matches it with and without its diacritic.
      {"zolw", {"Zwierzęta 0: ŻÓŁW|żółw|zolw"}},
      {"ZOLW", {"Zwierzęta 0: ŻÓŁW|żółw|zolw"}},
      // Typed with its diacritic, a letter matches only itself.
      {"żółw", {"Zwierzęta 0: ŻÓŁW|żółw"}},
      {"ŻOLW", {"Zwierzęta 0: ŻÓŁW|żółw"}},
      {"zółw", {"Zwierzęta 0: ŻÓŁW|żółw"}},
      // A word finds the words it begins.
      {"gr", {"Zwierzęta 3: gry", "Gry 0: Gra|gry|grze"}},
      {"amig", {"Gry 0: Amiga"}},
      {"amigas", {}},
      // Every word must be in the article, on any of its lines.
      {"gr zolw", {"Zwierzęta 0: ŻÓŁW|żółw|zolw", "Zwierzęta 3: gry"}},
      {"amiga zolw", {}},
      // A phrase: its words one after another, across a line end too.
      {"\"świeże bułeczki\"", {"Zwierzęta 2: świeże", "Zwierzęta 3: bułeczki"}},
      {"\"swieze bul", {"Zwierzęta 2: świeże", "Zwierzęta 3: bułeczki"}},
      {"\"bułeczki świeże\"", {}},
      {"„dos 6”", {"Zwierzęta 3: DOS 6"}},
      // Words run together by punctuation are a phrase.
      {"6.2", {"Zwierzęta 3: 6.2"}},
      {"dos-u", {"Gry 1: DOS-u"}},
      // Nothing to find.
      {"", {}},
      {" - ", {}},
      {"\"\"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(index, c.typed), c.found) << c.typed;
}

TEST(SearchMatchTest, CountsTheArticlesOfTheLinesFound) {
  const search::SearchResults results = search::FindInIndex(SmallIndex(), search::ParseQuery("gr"));
  EXPECT_EQ(results.lines.size(), 2U);
  EXPECT_EQ(results.articles, 2U);
}

TEST(SearchMatchTest, SuggestsTheQueryWithoutAsFewOfItsLastLettersAsFindSomething) {
  const search::SearchIndex index = SmallIndex();
  const std::pair<const char*, const char*> cases[] = {
      {"amigax", "amiga"}, {"zolwik", "zolw"}, {"amiga grzyb", "amiga grz"},
      {"gry x", "gry"},    {"qqq", ""},        {"", ""},
  };
  for (const auto& [typed, suggested] : cases)
    EXPECT_EQ(search::ShorterQueryThatFinds(index, typed), suggested) << typed;
}

TEST(SearchMatchTest, AnswersThePageWithTheLinesShownTheirKeysAndMarksInUtf16Units) {
  const search::SearchIndex index = SmallIndex();
  EXPECT_EQ(
      search::AnswerTo(index, "żółw", 5),
      "{\"lines\":1,\"articles\":1,\"suggestion\":\"\",\"results\":[{\"title\":\"Zwierzęta\","
      "\"section\":\"1 SOFTWARE\",\"author\":\"Rex\",\"page\":1,\"keys\":\"keys=1%20Enter\","
      "\"file\":\"10.html\",\"paragraph\":1,\"text\":\"ŻÓŁW, żółw i zolw.\",\"marks\":[[0,4],[6,10]]}]}");
  EXPECT_EQ(search::AnswerTo(index, "gr", 1).find("\"lines\":2,\"articles\":2"), 1U);
  EXPECT_EQ(search::AnswerTo(index, "gr", 1).find("Gra, gry"), std::string::npos);
  EXPECT_EQ(search::AnswerTo(index, "amigax", 5),
            "{\"lines\":0,\"articles\":0,\"suggestion\":\"amiga\",\"results\":[]}");
}

}  // namespace
