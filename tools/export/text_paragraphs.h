// The text edition's paragraphs, decided by the shape of a text's lines, so
// that they read as paragraphs at any width. A block (lines between blank
// ones) is cut into pieces:
//   - a line that would not have left room for the next line's first word
//     (the writers wrapped by hand a little short of the 64 columns) runs
//     on into it, when the next one starts no list item and keeps the
//     indent of the piece's second line: a flowing paragraph or list item;
//   - table rows (a gap of two blanks inside, after any list mark), rules
//     (a run of four of "=.-_*"), lines set far in (from the 8th column) and
//     whole verses (blocks whose line ends mostly left room) are kept as they
//     are, the kept lines next to each other as one piece;
//   - a block all set far in is titles: each line centred, or set against
//     the right edge where it ends there (a signature).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace exporter {

enum class PieceShape : std::uint8_t { Flowing, Kept, Centred, Right };

struct TextPiece {
  PieceShape shape = PieceShape::Flowing;
  std::size_t firstLine = 0;  // in the block
  std::size_t lineCount = 0;
  std::size_t firstIndent = 0;  // flowing: the column its first line starts at
  std::size_t indent = 0;       // flowing: the column its other lines (and wrapped ones) start at
};

// The pieces of a block of lines (UTF-8, none blank), in order.
std::vector<TextPiece> PiecesOfBlock(const std::vector<std::string>& lines);

}  // namespace exporter
