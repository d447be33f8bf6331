// The magazine's globals, alive for the whole run: the catalogue, the lines
// of the article last loaded, the last key read, the article shared by the
// index and the pager, and whether the hidden section is shown.
#pragma once

#include <array>
#include <cstdint>

#include "issue/disk_files.h"
#include "kit/text_lines.h"
#include "platform/short_string.h"

inline constexpr int kSectionCount = 6;
inline constexpr int kArticleSlots = 21;
inline constexpr int kBufferLines = issue::kArticleFileLines;

struct SectionRecord {
  ShortString<15> name;
  char hotkey = ' ';
  std::uint8_t articleCount = 0;
  std::int16_t tileX = 0;
  std::int16_t tileY = 0;
  std::int16_t tileWidth = 0;
  std::int16_t tileHeight = 0;
  bool tileBevel = false;
  std::int16_t labelX = 0;
  std::int16_t labelY = 0;
};

struct ArticleSlot {
  ShortString<52> title;
  ShortString<14> author;
};

using ArticleLine = TextLine;

// Sections are numbered 1 to 6; use Section() and Slot() to reach them.
// The reader's globals keep the program's own names.
// NOLINTBEGIN(readability-identifier-naming)
extern std::array<SectionRecord, kSectionCount> SectionTable;
extern std::array<std::array<ArticleSlot, kArticleSlots>, kSectionCount> ArticleTable;
extern std::array<ArticleLine, kBufferLines> LineBuffer;
extern std::int16_t LastPageIndex;
extern char LastKey;  // ' ' when no key was read
extern std::int16_t CurrentArticle;
extern bool HiddenUnlocked;
extern std::array<bool, kArticleSlots> EntryFlags;
// NOLINTEND(readability-identifier-naming)

SectionRecord& Section(std::int16_t section);
ArticleSlot& Slot(std::int16_t section, std::int16_t article);

// Every global back to its empty state, as when the program is loaded.
void ResetReaderState();
