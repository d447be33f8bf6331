#include "search/search_answer.h"

#include "search/magazine_keys.h"

namespace search {

namespace {

void AppendString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendField(std::string& out, std::string_view name, std::string_view text) {
  out += ',';
  AppendString(out, name);
  out += ':';
  AppendString(out, text);
}

void AppendNumber(std::string& out, std::string_view name, std::size_t value) {
  out += ',';
  AppendString(out, name);
  out += ':' + std::to_string(value);
}

void AppendResult(std::string& out, const SearchIndex& index, const LineMatch& match) {
  const IndexedArticle& article = index.articles[match.article];
  const int page = MagazinePage(match.line - article.firstLine);
  const std::string keys =
      article.hidden
          ? std::string()
          : KeysFragment(MagazineKeysToPage(article.section, static_cast<std::size_t>(article.slot),
                                            static_cast<std::size_t>(article.sectionArticles), page));
  out += "{\"title\":";
  AppendString(out, article.title);
  AppendField(out, "section", std::to_string(article.section) + " " + article.sectionName);
  AppendField(out, "author", article.author);
  AppendNumber(out, "page", static_cast<std::size_t>(page));
  AppendField(out, "keys", keys);
  AppendField(out, "file", article.pageName);
  AppendNumber(out, "paragraph", static_cast<std::size_t>(index.lines[match.line].paragraph));
  AppendField(out, "text", index.lines[match.line].text);
  out += ",\"marks\":[";
  for (std::size_t i = 0; i < match.marks.size(); ++i)
    out += (i > 0 ? ",[" : "[") + std::to_string(match.marks[i].unitBegin) + "," +
           std::to_string(match.marks[i].unitEnd) + "]";
  out += "]}";
}

}  // namespace

std::string AnswerJson(const SearchIndex& index, const SearchResults& results, std::size_t shown,
                       std::string_view suggestion) {
  std::string out = "{\"lines\":" + std::to_string(results.lines.size());
  AppendNumber(out, "articles", results.articles);
  AppendField(out, "suggestion", suggestion);
  out += ",\"results\":[";
  for (std::size_t i = 0; i < results.lines.size() && i < shown; ++i) {
    if (i > 0) out += ',';
    AppendResult(out, index, results.lines[i]);
  }
  return out + "]}";
}

std::string AnswerTo(const SearchIndex& index, std::string_view typed, std::size_t shown) {
  const SearchResults results = FindInIndex(index, ParseQuery(typed));
  const std::string suggestion = results.lines.empty() ? ShorterQueryThatFinds(index, typed) : std::string();
  return AnswerJson(index, results, shown, suggestion);
}

}  // namespace search
