// What the parts of a screen are to its words. Beside its pointer areas, a
// screen declares the boxes of the picture where its main content lies and
// in which order its parts are read, which text is its title and which number
// its page: the words are then read main content first, then the fixed parts
// (masthead, key help, "strona X z Y"), and the announcement knows what
// changed. A new declaration replaces the parts; a screen that declares none
// is read top to bottom as main content.
#pragma once

#include <cstdint>
#include <span>

enum class PartRole : std::uint8_t {
  Main,        // main content, read in the order the parts are declared
  Lines,       // main content set in rows of one pitch: an empty row between texts is a paragraph break
  Sentence,    // main content set a few words a row: its texts make one line, blanks between
  Fixed,       // a fixed part: the masthead, the key help, a credit
  PageNumber,  // fixed: the number of the page shown
  PageCount,   // fixed: how many pages there are, said with the page number
  Silent,      // texts an item's name already says (a label under a tile), or an ornament
};

inline constexpr int kMaxScreenParts = 24;

struct ScreenPart {
  // Picture pixels, both ends included. A text belongs to the first part
  // declared that holds the middle of its box; texts in no part are main
  // content after the declared parts.
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = -1;
  std::int16_t bottom = -1;
  PartRole role = PartRole::Main;
  // Its texts name the screen too, joined by ", " (the section's name, the
  // article's title and author).
  bool title = false;
  // Lines: the rows' pitch in pixels from `top`.
  std::int16_t linePitch = 0;
};

// Replaces the current parts (at most kMaxScreenParts are kept).
void DeclareScreenParts(std::span<const ScreenPart> parts);
std::span<const ScreenPart> CurrentScreenParts();
// No parts: with the screen's words (ForgetScreenWords).
void ForgetScreenParts();
