// Texts placed on the picture, put in the order a reader takes them: by the
// parts the screen declared, main content first, then the fixed parts.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/screen_parts.h"

struct PlacedWords {
  TextBox box;
  std::string utf8;
  bool selected = false;
};

// Top to bottom: a text whose middle row lies within the rows of the first
// text of a line so far joins that line; a line's texts left to right.
void PutInReadingOrder(std::span<PlacedWords> texts);

struct ReadByParts {
  // One text a line; "" between an article's paragraphs; the selected
  // item's lines begin with "> ".
  std::vector<std::string> main;
  std::vector<std::string> fixed;  // the page number and count as one "strona X z Y"
  std::string title;               // the title parts' texts, ", " between
  std::string current;             // the selected item's words, ", " between
  std::string page;                // "strona X z Y", "strona X", or empty
};

// Each text goes to the first part that holds the middle of its box; the
// parts are read in the order declared, each top to bottom, and the texts
// in no part after the main parts.
ReadByParts ReadInParts(std::vector<PlacedWords> words, std::span<const ScreenPart> parts);
