// The catalogue as the menu lays it out: the issue's sections and articles,
// each section on its tile.
#include "reader/catalogue.h"

#include <cstddef>

#include "issue/catalogue.h"
#include "reader/reader_state.h"

namespace {

struct TilePlace {
  std::int16_t tileX;
  std::int16_t tileY;
  std::int16_t labelY;
};

// Three columns and two rows of tiles; the lower captions sit one pixel
// above their tile's centre.
constexpr TilePlace kTiles[kSectionCount] = {
    {50, 136, 186}, {240, 136, 186}, {430, 136, 186}, {50, 292, 341}, {240, 292, 341}, {430, 292, 341},
};

void WriteSection(std::int16_t section, const issue::CatalogueSection& source) {
  const TilePlace& tile = kTiles[section - 1];
  SectionRecord& record = Section(section);
  record.name = source.name;
  record.hotkey = static_cast<char>('0' + section);
  record.articleCount = static_cast<std::uint8_t>(source.articles.size());
  record.tileX = tile.tileX;
  record.tileY = tile.tileY;
  record.tileWidth = 170;
  record.tileHeight = 100;
  record.tileBevel = true;
  record.labelX = static_cast<std::int16_t>(tile.tileX + 85);
  record.labelY = tile.labelY;
  for (std::size_t a = 0; a < kArticleSlots; ++a) {
    ArticleSlot& slot = Slot(section, static_cast<std::int16_t>(a));
    slot = a < source.articles.size() ? ArticleSlot{source.articles[a].title, source.articles[a].author}
                                      : ArticleSlot{};
  }
}

}  // namespace

void FillCatalogue() {
  for (std::int16_t s = 1; s <= kSectionCount; ++s) WriteSection(s, issue::CatalogueSectionNumber(s));
}

void ApplyHiddenSection() {
  WriteSection(issue::kHiddenSectionNumber, issue::HiddenSection());
}
