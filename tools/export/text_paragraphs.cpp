#include "tools/export/text_paragraphs.h"

#include <string_view>

#include "platform/code_page.h"

namespace exporter {

namespace {

// A line whose words would have fitted this far was ended by its writer.
constexpr std::size_t kWrapColumn = 60;
// From this column on a line is placed, not flowed.
constexpr std::size_t kPlacedColumn = 8;
// A placed line that ends from this column on, and starts past the middle, is set against the right.
constexpr std::size_t kRightEdgeColumn = 60;
constexpr std::size_t kMiddleColumn = 32;

// A line as the rule sees it: its columns counted in characters.
struct LineShape {
  std::string_view text;  // without the blanks around it
  std::size_t indent = 0;
  std::size_t end = 0;         // the column after its last character
  std::size_t markWidth = 0;   // a list item's mark with the blanks after it ("- ", "12. ", "IV.  ")
  std::size_t firstWords = 0;  // its first word, with the next one when the first is one letter
  bool kept = false;           // a table row, a rule or a placed line
};

std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t pos = 0; pos < text.size(); ++columns) code_page::DecodeUtf8(text, pos);
  return columns;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The mark a list item starts with, blanks after it included; 0 for none.
std::size_t MarkWidth(std::string_view text) {
  std::size_t mark = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '*')) {
    mark = 1;
  } else if (!text.empty() && IsDigit(text[0])) {
    mark = text.size() > 1 && IsDigit(text[1]) ? 2 : 1;
    if (mark < text.size() && (text[mark] == '.' || text[mark] == ')')) ++mark;
  } else {
    while (mark < text.size() && mark < 5 && (text[mark] == 'I' || text[mark] == 'V' || text[mark] == 'X'))
      ++mark;
    if (mark == 0 || mark >= text.size() || (text[mark] != '.' && text[mark] != ')')) return 0;
    ++mark;
  }
  const std::size_t words = text.find_first_not_of(' ', mark);
  if (words == mark || words == std::string_view::npos) return 0;
  return words;
}

bool HasRule(std::string_view text) {
  for (std::size_t i = 0; i + 3 < text.size(); ++i)
    if (std::string_view("=.-_*").find(text[i]) != std::string_view::npos && text[i + 1] == text[i] &&
        text[i + 2] == text[i] && text[i + 3] == text[i])
      return true;
  return false;
}

std::size_t FirstWords(std::string_view text) {
  const std::size_t blank = text.find(' ');
  const std::string_view first = text.substr(0, blank);
  const std::size_t columns = Columns(first);
  if (columns != 1 || blank == std::string_view::npos) return columns;
  return columns + 1 + Columns(text.substr(blank + 1, text.find(' ', blank + 1) - blank - 1));
}

LineShape ShapeOf(std::string_view line) {
  LineShape shape;
  const std::size_t start = line.find_first_not_of(' ');
  const std::size_t last = line.find_last_not_of(' ');
  shape.text = line.substr(start, last + 1 - start);
  shape.indent = start;
  shape.end = start + Columns(shape.text);
  shape.markWidth = MarkWidth(shape.text);
  shape.firstWords = FirstWords(shape.text);
  const bool table = shape.text.find("  ", shape.markWidth) != std::string_view::npos;
  shape.kept = table || HasRule(shape.text) || shape.indent >= kPlacedColumn;
  return shape;
}

// Whether `next` may run on from `line` at all, and whether its writer
// ended `line` early (the next words would have fitted).
bool MayRunOn(const LineShape& line, const LineShape& next) {
  return !line.kept && !next.kept && next.markWidth == 0;
}
bool EndedEarly(const LineShape& line, const LineShape& next) {
  return line.end + 1 + next.firstWords <= kWrapColumn;
}

// A verse: more of its line ends that might run on were ended early than not.
bool IsVerse(const std::vector<LineShape>& shapes) {
  std::size_t breaks = 0;
  std::size_t early = 0;
  for (std::size_t i = 1; i < shapes.size(); ++i) {
    if (!MayRunOn(shapes[i - 1], shapes[i])) continue;
    ++breaks;
    if (EndedEarly(shapes[i - 1], shapes[i])) ++early;
  }
  return breaks >= 2 && 2 * early > breaks;
}

std::vector<TextPiece> Titles(const std::vector<LineShape>& shapes) {
  std::vector<TextPiece> pieces;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const bool right = shapes[i].end >= kRightEdgeColumn && shapes[i].indent > kMiddleColumn;
    pieces.push_back(
        {right ? PieceShape::Right : PieceShape::Centred, i, 1, shapes[i].indent, shapes[i].indent});
  }
  return pieces;
}

}  // namespace

std::vector<TextPiece> PiecesOfBlock(const std::vector<std::string>& lines) {
  std::vector<LineShape> shapes;
  bool all_placed = true;
  for (const std::string& line : lines) {
    shapes.push_back(ShapeOf(line));
    all_placed = all_placed && shapes.back().indent >= kPlacedColumn;
  }
  if (shapes.empty()) return {};
  if (all_placed) return Titles(shapes);
  if (IsVerse(shapes)) return {{PieceShape::Kept, 0, shapes.size(), 0, 0}};
  std::vector<TextPiece> pieces;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const LineShape& shape = shapes[i];
    TextPiece* last = pieces.empty() ? nullptr : &pieces.back();
    if (last != nullptr && shape.kept && last->shape == PieceShape::Kept) {
      ++last->lineCount;
      continue;
    }
    const bool runs_on = last != nullptr && last->shape == PieceShape::Flowing &&
                         MayRunOn(shapes[i - 1], shape) && !EndedEarly(shapes[i - 1], shape) &&
                         (last->lineCount == 1 || last->indent == shape.indent);
    if (runs_on) {
      last->indent = shape.indent;
      ++last->lineCount;
      continue;
    }
    pieces.push_back({shape.kept ? PieceShape::Kept : PieceShape::Flowing, i, 1, shape.indent,
                      shape.indent + shape.markWidth});
  }
  return pieces;
}

}  // namespace exporter
