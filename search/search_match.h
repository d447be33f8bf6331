// The search's one rule: an article matches when every term of the query
// is in it (a word as the start of one of its words, a phrase as words one
// after another, across line ends too); its lines that hold a term are the
// results, each with the words the terms matched marked.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_index.h"
#include "search/search_query.h"

namespace search {

// A marked stretch of a line: bytes of its UTF-8 and UTF-16 units.
struct MarkedSpan {
  std::size_t byteBegin = 0;
  std::size_t byteEnd = 0;
  std::size_t unitBegin = 0;
  std::size_t unitEnd = 0;
};

struct LineMatch {
  std::size_t article = 0;        // in SearchIndex::articles
  std::size_t line = 0;           // in SearchIndex::lines
  std::vector<MarkedSpan> marks;  // in order, none overlapping
};

struct SearchResults {
  std::vector<LineMatch> lines;  // in the order
  std::size_t articles = 0;      // how many articles they are in
};

SearchResults FindInIndex(const SearchIndex& index, const SearchQuery& query);

// For a query that finds nothing: the query without as few of its last
// letters as it takes to find something; empty when no shortening does.
std::string ShorterQueryThatFinds(const SearchIndex& index, std::string_view typed);

}  // namespace search
