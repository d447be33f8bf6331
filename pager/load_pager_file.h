// The text Kartolist shows: the file's lines and pages, read in whole.
#pragma once

#include <cstdint>

#include "issue/disk_files.h"
#include "kit/text_lines.h"
#include "platform/short_string.h"

inline constexpr int kPagerLineCount = issue::kPagerFileLines;
inline constexpr int kLinesPerPage = 16;

// Kartolist's globals keep the program's own names.
// NOLINTBEGIN(readability-identifier-naming)
extern ShortString<255> PagerFileName;
extern TextLine PagerLines[kPagerLineCount];
extern std::int16_t PagerPageCount;
// Whether the last load found no file of that name (and showed a page saying so).
extern bool PagerFileMissing;
// NOLINTEND(readability-identifier-naming)

// Reads the file into PagerLines, or, where there is none of that name, a page
// that says so.
void LoadPagerFile(ShortString<255> name);
