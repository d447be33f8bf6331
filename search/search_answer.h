// A search's answer as the site's pages read it, in JSON: how many lines in
// how many articles, the query to suggest when there are none, and the
// first `shown` lines, each with its article's title, section and author,
// its magazine page and the keys that open it there (none for the hidden
// section), its text edition page and paragraph, its text and its marks
// (UTF-16 units, as the page's strings count):
//   {"lines":2,"articles":1,"suggestion":"","results":[{"title":"…",
//    "section":"2 ROZRYWKA","author":"…","page":3,"keys":"keys=2%20Enter%203",
//    "file":"20.html","paragraph":7,"text":"…","marks":[[4,9]]}]}
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "search/search_index.h"
#include "search/search_match.h"

namespace search {

std::string AnswerJson(const SearchIndex& index, const SearchResults& results, std::size_t shown,
                       std::string_view suggestion);

// The answer to what was typed, with a suggestion when nothing is found.
std::string AnswerTo(const SearchIndex& index, std::string_view typed, std::size_t shown);

}  // namespace search
