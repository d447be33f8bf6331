// Kartolist's procedures and the text it shows.
#pragma once

#include <cstdint>

#include "platform/short_string.h"

// Declares the line table and page count that LoadPagerFile fills and PagerLoop shows; 900 lines
// make at most 57 pages.
inline constexpr int kPagerLineCount = 900;
inline constexpr int kLinesPerPage = 16;

extern ShortString<255> PagerFileName;
extern ShortString<64> PagerLines[kPagerLineCount];
extern std::int16_t PagerPageCount;

void LoadPagerFile(ShortString<255> name);
void ShowPager();
void PagerLoop();
void ShowExitBanner();
