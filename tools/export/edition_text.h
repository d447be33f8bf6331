// A text's lines on their way into its page of the HTML edition and into
// the search index, from the one reading of its disk file: held a block
// (the lines between blank ones) at a time, laid out in paragraphs
// (text_paragraphs.h), each paragraph written with its anchor ("p3") and
// each line indexed with the paragraph it is in.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_index.h"

namespace exporter {

struct EditionText {
  std::FILE* page = nullptr;             // null: the index only
  search::SearchIndex* index = nullptr;  // null: the page only; else its article is the last added
  std::vector<std::string> block;
  int paragraphs = 0;
};

// A block longer than this is laid out in parts of this many lines.
inline constexpr std::size_t kMaxBlockLines = 200;

void AddEditionLine(EditionText& text, std::string_view line);

// After the last line.
void EndEditionText(EditionText& text);

// The anchor of a paragraph of a text's page: "p3".
std::string ParagraphAnchor(int paragraph);

}  // namespace exporter
