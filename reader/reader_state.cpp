#include "reader/reader_state.h"

std::array<SectionRecord, kSectionCount> SectionTable;
std::array<std::array<ArticleSlot, kArticleSlots>, kSectionCount> ArticleTable;
std::array<ArticleLine, kBufferLines> LineBuffer;
std::int16_t LastPageIndex = 0;
char LastKey = ' ';
std::int16_t CurrentArticle = 0;
bool HiddenUnlocked = false;
std::array<bool, kArticleSlots> EntryFlags;

SectionRecord& Section(std::int16_t section) {
  return SectionTable[static_cast<std::size_t>(section - 1)];
}

ArticleSlot& Slot(std::int16_t section, std::int16_t article) {
  return ArticleTable[static_cast<std::size_t>(section - 1)][static_cast<std::size_t>(article)];
}

void ResetReaderState() {
  SectionTable = {};
  ArticleTable = {};
  LineBuffer = {};
  LastPageIndex = 0;
  LastKey = ' ';
  CurrentArticle = 0;
  HiddenUnlocked = false;
  EntryFlags = {};
}
