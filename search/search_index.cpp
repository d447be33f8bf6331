#include "search/search_index.h"

#include <charconv>

#include "issue/disk_files.h"

namespace search {

namespace {

constexpr std::string_view kHeader = "KWADRYNA search index 1";
constexpr std::string_view kArticleRecord = "article";
constexpr char kTab = '\t';
constexpr int kMaxNumber = 1 << 20;

// A field as the format can hold it: a tab or a line end becomes a blank.
void AppendField(std::string& out, std::string_view field) {
  for (const char c : field) out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
}

std::vector<std::string_view> SplitFields(std::string_view record, std::size_t at_most) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < at_most) {
    const std::size_t tab = record.find(kTab);
    if (tab == std::string_view::npos) break;
    fields.push_back(record.substr(0, tab));
    record.remove_prefix(tab + 1);
  }
  fields.push_back(record);
  return fields;
}

bool ReadNumber(std::string_view field, int& value) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size() && value >= 0 && value <= kMaxNumber;
}

bool ReadArticle(const std::vector<std::string_view>& fields, IndexedArticle& article) {
  constexpr std::size_t kArticleFields = 9;
  int hidden = 0;
  if (fields.size() != kArticleFields || !ReadNumber(fields[1], article.section) ||
      !ReadNumber(fields[3], article.slot) || !ReadNumber(fields[4], article.sectionArticles) ||
      !ReadNumber(fields[5], hidden) || hidden > 1)
    return false;
  article.sectionName = fields[2];
  article.hidden = hidden == 1;
  article.pageName = fields[6];
  article.title = fields[7];
  article.author = fields[8];
  return true;
}

}  // namespace

void AddArticle(SearchIndex& index, IndexedArticle article) {
  article.firstLine = index.lines.size();
  article.lineCount = 0;
  index.articles.push_back(std::move(article));
}

void AddLine(SearchIndex& index, std::string_view text, int paragraph) {
  IndexedArticle& article = index.articles.back();
  if (article.lineCount >= static_cast<std::size_t>(issue::kArticleFileLines)) return;
  ++article.lineCount;
  index.lines.push_back({std::string(text), paragraph, WordsOf(text)});
}

std::string SearchIndexText(const SearchIndex& index) {
  std::string out(kHeader);
  out += '\n';
  for (const IndexedArticle& article : index.articles) {
    out += std::string(kArticleRecord) + kTab + std::to_string(article.section) + kTab;
    AppendField(out, article.sectionName);
    out += kTab + std::to_string(article.slot) + kTab + std::to_string(article.sectionArticles) + kTab +
           (article.hidden ? '1' : '0') + kTab;
    for (const std::string_view field :
         {std::string_view(article.pageName), std::string_view(article.title)}) {
      AppendField(out, field);
      out += kTab;
    }
    AppendField(out, article.author);
    out += '\n';
    for (std::size_t line = article.firstLine; line < article.firstLine + article.lineCount; ++line) {
      out += std::to_string(index.lines[line].paragraph) + kTab;
      AppendField(out, index.lines[line].text);
      out += '\n';
    }
  }
  return out;
}

bool ReadSearchIndex(std::string_view text, SearchIndex& index, std::string& error) {
  index = {};
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view record = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::vector<std::string_view> fields =
        SplitFields(record, record.starts_with(kArticleRecord) ? 10 : 2);
    IndexedArticle article;
    int paragraph = 0;
    std::string_view fault;
    if (number == 1) {
      if (record != kHeader) fault = "not a search index of this issue";
    } else if (fields[0] == kArticleRecord) {
      if (ReadArticle(fields, article))
        AddArticle(index, std::move(article));
      else
        fault = "an article that is not section, name, slot, count, hidden, page, title, author";
    } else if (fields.size() != 2 || !ReadNumber(fields[0], paragraph)) {
      fault = "neither an article nor a paragraph number and a line";
    } else if (index.articles.empty()) {
      fault = "a line before the first article";
    } else {
      AddLine(index, fields[1], paragraph);
    }
    if (!fault.empty()) {
      error = "line " + std::to_string(number) + ": " + std::string(fault);
      index = {};
      return false;
    }
  }
  if (number == 0) error = "empty";
  return number > 0;
}

}  // namespace search
