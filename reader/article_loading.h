// An article file read into LineBuffer, or the page that says it is missing.
#pragma once

#include <cstdint>

#include "platform/short_string.h"
#include "reader/reader_state.h"

// "10.txt" for section 1's first article, "110.txt" for its eleventh.
ShortString<12> ArticleFileName(std::int16_t section, std::int16_t article);

// Fills LineBuffer and LastPageIndex; unscrambles section 6 while the hidden
// section is shown.
void LoadArticle(std::int16_t section, std::int16_t article);

// Every byte lowered by the scramble constant, at most 64 of them.
ArticleLine UnscrambleLine(const ShortString<255>& line);
