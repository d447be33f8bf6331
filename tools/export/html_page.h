// The frame every page of the HTML edition shares: an HTML5 document in
// Polish, UTF-8, one style sheet; and text from the disk written escaped.
#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace exporter {

inline constexpr std::string_view kStyleSheetName = "kwadryna.css";

// The deepest indent, in columns, the style sheet has a class for.
inline constexpr std::size_t kMaxIndentClass = 12;

// Writes `text` with &, <, >, " and ' as character references.
void WriteEscaped(std::FILE* page, std::string_view text);

// From the document type to the opening of the body; `title` is escaped.
void BeginPage(std::FILE* page, std::string_view title);
void EndPage(std::FILE* page);

// A piece of a page: a string literal is markup and is written as it is;
// any other text (from the disk, the catalogue, a name) is escaped.
struct Piece {
  Piece(const char* markup) : text(markup) {}                         // NOLINT: literals are markup by design
  Piece(std::string_view escaped) : text(escaped), escape(true) {}    // NOLINT
  Piece(const std::string& escaped) : text(escaped), escape(true) {}  // NOLINT
  std::string_view text;
  bool escape = false;
};

void WritePieces(std::FILE* page, std::initializer_list<Piece> pieces);

void WriteStyleSheet(std::FILE* sheet);

}  // namespace exporter
