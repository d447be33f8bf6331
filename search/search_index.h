// The index of the search: every line of every article it holds,
// with the article's section, title and author, the line's page in the
// magazine (from its place in the article) and its paragraph in the text
// edition. Kept as UTF-8 text, one record a line, so that it packs small:
//   KWADRYNA search index 1
//   article<TAB>section<TAB>section name<TAB>slot<TAB>articles in the section
//          <TAB>hidden (0 or 1)<TAB>text edition page<TAB>title<TAB>author
//   paragraph<TAB>line       (each line of the article before it, in order;
//                             paragraph 0 for a line outside any, a blank one)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_text.h"

namespace search {

struct IndexedArticle {
  int section = 0;  // 1 to 6
  std::string sectionName;
  int slot = 0;             // in its section, from 0
  int sectionArticles = 0;  // how many its section lists: the section index's pages
  bool hidden = false;      // of the hidden section, which opens only with the access code
  std::string pageName;     // its page in the text edition: "10.html"
  std::string title;
  std::string author;
  std::size_t firstLine = 0;  // in SearchIndex::lines
  std::size_t lineCount = 0;
};

struct IndexedLine {
  std::string text;
  int paragraph = 0;
  std::vector<TextWord> words;
};

struct SearchIndex {
  std::vector<IndexedArticle> articles;
  std::vector<IndexedLine> lines;
};

// Starts the next article; its lines follow with AddLine.
void AddArticle(SearchIndex& index, IndexedArticle article);

// Adds a line to the last article, while it has fewer than the magazine
// shows (the lines after those have no page there).
void AddLine(SearchIndex& index, std::string_view text, int paragraph);

std::string SearchIndexText(const SearchIndex& index);

// Reads an index's text; false with the line and the reason in `error`
// when it is not one.
bool ReadSearchIndex(std::string_view text, SearchIndex& index, std::string& error);

}  // namespace search
