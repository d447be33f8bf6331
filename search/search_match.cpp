#include "search/search_match.h"

#include <algorithm>

#include "platform/code_page.h"

namespace search {

namespace {

// Shortening gives up after this many letters: past them it is a new query.
constexpr int kMaxLettersDropped = 64;

struct WordPlace {
  std::size_t line = 0;  // in SearchIndex::lines
  std::size_t word = 0;  // in that line's words
};

std::vector<WordPlace> WordsOfArticle(const SearchIndex& index, const IndexedArticle& article) {
  std::vector<WordPlace> places;
  for (std::size_t line = article.firstLine; line < article.firstLine + article.lineCount; ++line)
    for (std::size_t word = 0; word < index.lines[line].words.size(); ++word) places.push_back({line, word});
  return places;
}

const TextWord& WordAt(const SearchIndex& index, const WordPlace& place) {
  return index.lines[place.line].words[place.word];
}

bool TermAt(const SearchIndex& index, const std::vector<WordPlace>& places, std::size_t at,
            const QueryTerm& term) {
  if (at + term.words.size() > places.size()) return false;
  for (std::size_t i = 0; i < term.words.size(); ++i)
    if (!BeginsWord(term.words[i], WordAt(index, places[at + i]).letters)) return false;
  return true;
}

// Marks an occurrence: in each of its lines, from its first word there to its last.
void MarkOccurrence(const SearchIndex& index, const std::vector<WordPlace>& places, std::size_t at,
                    std::size_t length, std::vector<std::vector<MarkedSpan>>& marks, std::size_t first_line) {
  for (std::size_t i = at; i < at + length; ++i) {
    const TextWord& word = WordAt(index, places[i]);
    std::vector<MarkedSpan>& line_marks = marks[places[i].line - first_line];
    if (i > at && places[i].line == places[i - 1].line) {
      line_marks.back().byteEnd = word.byteEnd;
      line_marks.back().unitEnd = word.unitEnd;
    } else {
      line_marks.push_back({word.byteBegin, word.byteEnd, word.unitBegin, word.unitEnd});
    }
  }
}

std::vector<MarkedSpan> InOrder(std::vector<MarkedSpan> spans) {
  std::sort(spans.begin(), spans.end(),
            [](const MarkedSpan& a, const MarkedSpan& b) { return a.byteBegin < b.byteBegin; });
  std::vector<MarkedSpan> merged;
  for (const MarkedSpan& span : spans) {
    if (!merged.empty() && span.byteBegin <= merged.back().byteEnd) {
      merged.back().byteEnd = std::max(merged.back().byteEnd, span.byteEnd);
      merged.back().unitEnd = std::max(merged.back().unitEnd, span.unitEnd);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

// Marks every place of a one-word term; true when there is one.
bool MarkWord(const SearchIndex& index, const IndexedArticle& article, const std::u32string& typed,
              std::vector<std::vector<MarkedSpan>>& marks) {
  bool found = false;
  for (std::size_t line = 0; line < article.lineCount; ++line) {
    for (const TextWord& word : index.lines[article.firstLine + line].words) {
      if (!BeginsWord(typed, word.letters)) continue;
      found = true;
      marks[line].push_back({word.byteBegin, word.byteEnd, word.unitBegin, word.unitEnd});
    }
  }
  return found;
}

// Marks every place of a phrase, whose words may run on across a line end.
bool MarkPhrase(const SearchIndex& index, const IndexedArticle& article, const std::vector<WordPlace>& places,
                const QueryTerm& term, std::vector<std::vector<MarkedSpan>>& marks) {
  bool found = false;
  for (std::size_t at = 0; at < places.size(); ++at) {
    if (!TermAt(index, places, at, term)) continue;
    found = true;
    MarkOccurrence(index, places, at, term.words.size(), marks, article.firstLine);
  }
  return found;
}

// The article's lines that the query finds, when every term is in it.
void FindInArticle(const SearchIndex& index, std::size_t article_number, const SearchQuery& query,
                   SearchResults& results) {
  const IndexedArticle& article = index.articles[article_number];
  std::vector<WordPlace> places;  // made for the first phrase
  std::vector<std::vector<MarkedSpan>> marks(article.lineCount);
  for (const QueryTerm& term : query.terms) {
    if (term.words.size() > 1 && places.empty()) places = WordsOfArticle(index, article);
    const bool found = term.words.size() == 1 ? MarkWord(index, article, term.words[0], marks)
                                              : MarkPhrase(index, article, places, term, marks);
    if (!found) return;
  }
  ++results.articles;
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (!marks[i].empty())
      results.lines.push_back({article_number, article.firstLine + i, InOrder(marks[i])});
}

// `typed` without its last code point.
std::string_view WithoutLastLetter(std::string_view typed) {
  std::size_t last = 0;
  for (std::size_t pos = 0; pos < typed.size();) {
    last = pos;
    code_page::DecodeUtf8(typed, pos);
  }
  return typed.substr(0, last);
}

}  // namespace

SearchResults FindInIndex(const SearchIndex& index, const SearchQuery& query) {
  SearchResults results;
  if (query.terms.empty()) return results;
  for (std::size_t article = 0; article < index.articles.size(); ++article)
    FindInArticle(index, article, query, results);
  return results;
}

std::string ShorterQueryThatFinds(const SearchIndex& index, std::string_view typed) {
  std::string_view shorter = typed;
  for (int dropped = 0; dropped < kMaxLettersDropped && !shorter.empty(); ++dropped) {
    shorter = WithoutLastLetter(shorter);
    const SearchQuery query = ParseQuery(shorter);
    if (query.terms.empty()) break;
    if (!FindInIndex(index, query).lines.empty()) {
      // Blanks left at its end are no part of what it finds.
      while (!shorter.empty() && shorter.back() == ' ') shorter.remove_suffix(1);
      return std::string(shorter);
    }
  }
  return {};
}

}  // namespace search
