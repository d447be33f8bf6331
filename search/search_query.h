// What a reader types into a search field, read as terms: a word, or a
// phrase (words in quotes, or run together by punctuation as in "DOS-u" or
// "6.2"), each word in small letters. An open quote runs to the end, so
// that a phrase finds as it is being typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace search {

struct QueryTerm {
  std::vector<std::u32string> words;  // one, or a phrase's words in order
};

struct SearchQuery {
  std::vector<QueryTerm> terms;
};

SearchQuery ParseQuery(std::string_view typed);

}  // namespace search
