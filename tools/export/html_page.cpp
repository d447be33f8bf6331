#include "tools/export/html_page.h"

#include <string>

namespace exporter {

namespace {

void Write(std::FILE* page, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), page);
}

// The magazine's screen: the striped blue and black background, light green
// text, white titles, light blue frames. Text stands on black, where every
// colour used has a contrast of at least 7:1. Every box is as wide as an
// article's 64 columns where they fit; its paragraphs flow at any narrower
// width, its kept lines (tables, verses) wrap only where they must.
constexpr std::string_view kStyleSheet = R"(html {
  background: #000 repeating-linear-gradient(#0000aa 0 2px, #000 2px 4px);
}
body {
  margin: 0 auto;
  padding: 1rem;
  max-width: calc(64ch + 2rem + 4px);
  color: #55ff55;
  font-family: "DejaVu Sans Mono", "Liberation Mono", monospace;
  line-height: 1.4;
}
h1, h2 {
  color: #ffffff;
  font-weight: bold;
  margin: 0 0 0.5rem;
}
h1 { font-size: 1.6rem; }
h2 { font-size: 1.2rem; }
a { color: #ffff55; }
a:focus-visible, input:focus-visible {
  outline: 3px solid #ffffff;
  outline-offset: 2px;
}
header, footer, nav, section, .text, .article-head, form.search {
  background: #000000;
  border: 2px solid #5555ff;
  padding: 0.75rem 1rem;
  margin: 0 0 1rem;
}
header p, footer p, section p { margin: 0.25rem 0; }
header, nav, section, .text { overflow-wrap: anywhere; }
.sections {
  display: grid;
  grid-template-columns: repeat(auto-fill, minmax(18rem, 1fr));
  gap: 1rem;
}
.sections section { margin: 0; }
ol, ul { margin: 0; padding-left: 1.5rem; }
li { margin: 0.25rem 0; }
.author { color: #aaaaaa; }
.missing { color: #ff5555; }
.text { line-height: 1.25; }
.text .block { margin: 0 0 1.25em; }
.text .block:last-child { margin-bottom: 0; }
.text p { margin: 0; }
.text .kept { white-space: pre-wrap; }
.text .centred { text-align: center; text-wrap: balance; }
.text .right { text-align: right; }
.text p:target { outline: 2px solid #ffff55; outline-offset: 2px; }
nav ul {
  list-style: none;
  padding: 0;
  display: flex;
  flex-wrap: wrap;
  gap: 0.5rem 2rem;
}
form.search label { display: block; color: #ffffff; margin-bottom: 0.25rem; }
form.search input {
  box-sizing: border-box;
  width: 100%;
  min-height: 44px;
  padding: 0.4rem 0.6rem;
  font: inherit;
  color: #ffffff;
  background: #000000;
  border: 2px solid #5555ff;
}
.search-count { margin: 0.5rem 0 0; }
.search-results { list-style: none; padding: 0; }
.search-results li {
  display: flex;
  gap: 0.5rem;
  margin: 0.25rem 0;
  content-visibility: auto;
  contain-intrinsic-size: auto 3.5rem;
}
.search-results a { display: block; min-height: 44px; padding: 0.25rem 0.5rem; box-sizing: border-box; }
.search-open { flex: 1; text-decoration: none; border-left: 3px solid #5555ff; }
.search-title { color: #ffffff; text-decoration: underline; }
.search-where { color: #aaaaaa; }
.search-line { display: block; color: #55ff55; }
.search-results mark { background: #ffff55; color: #000000; }
.search-text { flex: none; align-self: center; }
@media (max-width: 30rem) {
  body { padding: 0.5rem; }
  header, footer, nav, section, .text, .article-head, form.search { padding: 0.5rem; }
}
)";

// A flowing paragraph's indents: its lines from column N (.inN), its first
// line N further in (.firstN) or out (.hangN).
void WriteIndentClasses(std::FILE* sheet) {
  for (std::size_t n = 1; n <= kMaxIndentClass; ++n) {
    const std::string columns = std::to_string(n) + "ch";
    Write(sheet, ".text .in" + std::to_string(n) + " { padding-left: " + columns + "; }\n");
    Write(sheet, ".text .first" + std::to_string(n) + " { text-indent: " + columns + "; }\n");
    Write(sheet, ".text .hang" + std::to_string(n) + " { text-indent: -" + columns + "; }\n");
  }
}

}  // namespace

void WriteEscaped(std::FILE* page, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view reference;
    switch (text[i]) {
      case '&':
        reference = "&amp;";
        break;
      case '<':
        reference = "&lt;";
        break;
      case '>':
        reference = "&gt;";
        break;
      case '"':
        reference = "&quot;";
        break;
      case '\'':
        reference = "&#39;";
        break;
      default:
        continue;
    }
    Write(page, text.substr(start, i - start));
    Write(page, reference);
    start = i + 1;
  }
  Write(page, text.substr(start));
}

void BeginPage(std::FILE* page, std::string_view title) {
  WritePieces(page,
              {"<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<meta name=\"description\" content=\"",
               title, " – tekst magazynu dyskowego z 1994 roku\">\n<title>", title,
               "</title>\n<link rel=\"stylesheet\" href=\"", kStyleSheetName, "\">\n</head>\n<body>\n"});
}

void EndPage(std::FILE* page) {
  Write(page, "</body>\n</html>\n");
}

void WritePieces(std::FILE* page, std::initializer_list<Piece> pieces) {
  for (const Piece& piece : pieces) {
    if (piece.escape)
      WriteEscaped(page, piece.text);
    else
      Write(page, piece.text);
  }
}

void WriteStyleSheet(std::FILE* sheet) {
  Write(sheet, kStyleSheet);
  WriteIndentClasses(sheet);
}

}  // namespace exporter
