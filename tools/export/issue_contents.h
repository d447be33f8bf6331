// What an export holds, taken from the issue's catalogue: the six sections
// with their names and articles (titles and authors in UTF-8), what the
// program shows for the two sections without articles, and the hidden
// section in place of the sixth when it is exported.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exporter {

enum class ArticleState : std::uint8_t {
  Exported,
  Missing,     // no such file on the disk
  Unreadable,  // there, but it could not be read
};

struct ExportedArticle {
  int section = 0;
  std::string fileName;  // on the disk and in the text edition: "10.txt"
  std::string pageName;  // in the HTML edition: "10.html"
  std::string title;
  std::string author;
  ArticleState state = ArticleState::Exported;
};

struct ExportedSection {
  int number = 0;
  std::string name;
  std::string folder;  // of the text edition: the number and the name, "1 SOFTWARE"
  std::vector<ExportedArticle> articles;
  std::string screen;  // for a section without articles: what the program shows for it
  bool hidden = false;
};

// The pager's sample text, exported beside the sections.
inline constexpr std::string_view kPagerTextName = "list.txt";
inline constexpr std::string_view kPagerPageName = "list.html";

std::vector<ExportedSection> IssueContents(bool with_hidden_section);

// A Mazovia text in UTF-8.
std::string Utf8FromMazovia(std::string_view mazovia);

}  // namespace exporter
