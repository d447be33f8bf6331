#include "search/search_query.h"

#include "platform/code_page.h"
#include "search/search_text.h"

namespace search {

namespace {

bool IsQuote(char32_t c) {
  return c == U'"' || c == U'„' || c == U'”' || c == U'“' || c == U'«' || c == U'»';
}

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0;
}

void AddTerm(SearchQuery& query, std::string_view text) {
  QueryTerm term;
  for (TextWord& word : WordsOf(text)) term.words.push_back(std::move(word.letters));
  if (!term.words.empty()) query.terms.push_back(std::move(term));
}

// Outside quotes each blank-separated piece is a term of its own.
void AddTerms(SearchQuery& query, std::string_view text, bool phrase) {
  if (phrase) {
    AddTerm(query, text);
    return;
  }
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const long c = code_page::DecodeUtf8(text, pos);
    if (c >= 0 && IsBlank(static_cast<char32_t>(c))) {
      AddTerm(query, text.substr(start, at - start));
      start = pos;
    }
  }
  AddTerm(query, text.substr(start));
}

}  // namespace

SearchQuery ParseQuery(std::string_view typed) {
  SearchQuery query;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < typed.size();) {
    const std::size_t at = pos;
    const long c = code_page::DecodeUtf8(typed, pos);
    if (c < 0 || !IsQuote(static_cast<char32_t>(c))) continue;
    AddTerms(query, typed.substr(start, at - start), quoted);
    quoted = !quoted;
    start = pos;
  }
  AddTerms(query, typed.substr(start), quoted);
  return query;
}

}  // namespace search
