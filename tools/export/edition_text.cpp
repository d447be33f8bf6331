#include "tools/export/edition_text.h"

#include <algorithm>

#include "tools/export/html_page.h"
#include "tools/export/text_paragraphs.h"

namespace exporter {

namespace {

std::string_view Trimmed(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find_last_not_of(' ') + 1 - start);
}

std::string_view WithoutTrailingBlanks(std::string_view line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// The classes of a flowing paragraph's indents, which the style sheet has
// up to kMaxIndentClass columns.
std::string IndentClasses(const TextPiece& piece) {
  const auto clamped = [](std::size_t columns) { return std::to_string(std::min(columns, kMaxIndentClass)); };
  std::string classes = "flow";
  if (piece.indent > 0) classes += " in" + clamped(piece.indent);
  if (piece.firstIndent > piece.indent) classes += " first" + clamped(piece.firstIndent - piece.indent);
  if (piece.firstIndent < piece.indent) classes += " hang" + clamped(piece.indent - piece.firstIndent);
  return classes;
}

std::string ClassesOf(const TextPiece& piece) {
  switch (piece.shape) {
    case PieceShape::Kept:
      return "kept";
    case PieceShape::Centred:
      return "centred";
    case PieceShape::Right:
      return "right";
    case PieceShape::Flowing:
      break;
  }
  return IndentClasses(piece);
}

void WritePiece(std::FILE* page, const std::vector<std::string>& lines, const TextPiece& piece,
                int paragraph) {
  WritePieces(page, {"<p id=\"", ParagraphAnchor(paragraph), "\" class=\"", ClassesOf(piece), "\">"});
  for (std::size_t i = piece.firstLine; i < piece.firstLine + piece.lineCount; ++i) {
    if (i > piece.firstLine) WritePieces(page, {piece.shape == PieceShape::Kept ? "\n" : " "});
    const std::string_view line = lines[i];
    WriteEscaped(page, piece.shape == PieceShape::Kept ? WithoutTrailingBlanks(line) : Trimmed(line));
  }
  WritePieces(page, {"</p>\n"});
}

void EndBlock(EditionText& text) {
  if (text.block.empty()) return;
  if (text.page != nullptr) WritePieces(text.page, {"<div class=\"block\">\n"});
  for (const TextPiece& piece : PiecesOfBlock(text.block)) {
    ++text.paragraphs;
    if (text.page != nullptr) WritePiece(text.page, text.block, piece, text.paragraphs);
    if (text.index == nullptr) continue;
    for (std::size_t i = piece.firstLine; i < piece.firstLine + piece.lineCount; ++i)
      search::AddLine(*text.index, Trimmed(text.block[i]), text.paragraphs);
  }
  if (text.page != nullptr) WritePieces(text.page, {"</div>\n"});
  text.block.clear();
}

}  // namespace

void AddEditionLine(EditionText& text, std::string_view line) {
  if (Trimmed(line).empty()) {
    EndBlock(text);
    if (text.index != nullptr) search::AddLine(*text.index, "", 0);
    return;
  }
  text.block.emplace_back(line);
  if (text.block.size() == kMaxBlockLines) EndBlock(text);
}

void EndEditionText(EditionText& text) {
  EndBlock(text);
}

std::string ParagraphAnchor(int paragraph) {
  std::string anchor = "p";
  return anchor.append(std::to_string(paragraph));
}

}  // namespace exporter
