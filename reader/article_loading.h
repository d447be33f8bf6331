// An article file read into LineBuffer, or the page that says it is missing.
#pragma once

#include <cstdint>

// Fills LineBuffer and LastPageIndex; unscrambles section 6 while the hidden
// section is shown.
void LoadArticle(std::int16_t section, std::int16_t article);
