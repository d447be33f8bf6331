// The files of the issue's disk that its programs read by name, and how much
// of a text file they take in.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/short_string.h"

namespace issue {

// The graphics driver and the two stroked fonts, in the order they are sought.
inline constexpr std::string_view kResourceFiles[] = {"egavga.bgi", "trip.chr", "litt.chr"};

// The text Kartolist shows when it is given no file.
inline constexpr std::string_view kDefaultPagerFile = "list.txt";

// Characters of a line that the screens show; the rest of a line is cut.
inline constexpr int kTextLineChars = 64;
// Lines the reader takes of an article file, and Kartolist of its file.
inline constexpr int kArticleFileLines = 260;
inline constexpr int kPagerFileLines = 900;

// The section number and the 0-based article number in decimal, run
// together, then ".txt": "10.txt" for section 1's first article, "110.txt"
// for its eleventh.
ShortString<12> ArticleFileName(std::int16_t section, std::int16_t article);

}  // namespace issue
