#include "reader/section_index.h"

#include <string_view>

#include "kit/panels.h"
#include "kit/polish_text.h"
#include "kit/screen_areas.h"
#include "kit/screen_frames.h"
#include "platform/console.h"
#include "platform/dos_keys.h"
#include "platform/graph.h"
#include "reader/article_pager.h"
#include "reader/index_move.h"
#include "reader/reader_keys.h"
#include "reader/reader_state.h"

namespace {

constexpr std::int16_t kRowsPerPage = 14;

struct IndexPage {
  std::int16_t firstEntry;
  std::int16_t lastEntry;
  std::int16_t lastRow;
};

IndexPage PageBounds(std::int16_t page, std::int16_t last_page, std::int16_t count) {
  const auto first = static_cast<std::int16_t>(kRowsPerPage * page);
  if (page == last_page)
    return {first, static_cast<std::int16_t>(count - 1), static_cast<std::int16_t>(count - first - 1)};
  return {first, static_cast<std::int16_t>(first + kRowsPerPage - 1), kRowsPerPage - 1};
}

void DrawHeader(const SectionRecord& record) {
  SetTextStyle(kDefaultFont, 0, 0);
  SetUserCharSize(4, 3, 1, 1);
  SetTextJustify(kCenterText, 1);
  SetColor(15);
  SetTextStyle(kDefaultFont, 0, 0);
  OutTextXY(320, 87, record.name.View());
  SetTextJustify(kLeftText, kTopText);
}

void DrawEntries(std::int16_t section, IndexPage bounds, std::int16_t current) {
  for (std::int16_t entry = bounds.firstEntry; entry <= bounds.lastEntry; ++entry) {
    const auto row = static_cast<std::int16_t>(entry - bounds.firstEntry);
    const auto frame_y = static_cast<std::int16_t>(120 + 22 * row);
    const auto text_y = static_cast<std::int16_t>(126 + 22 * row);
    const std::int16_t colour = entry == current ? 15 : 10;
    DrawBevelFrame(45, frame_y, 550, 20, EntryFlags[static_cast<std::size_t>(entry)]);
    SetTextJustify(kLeftText, kTopText);
    DrawPolishText(53, text_y, colour, Slot(section, entry).title);
    DrawPolishText(475, text_y, colour, Slot(section, entry).author);
  }
}

// The keys that make `row` the current row and open its article: a digit
// reaches the rows it names at once, the arrows the others.
void AddKeysToRow(PointerArea& area, std::int16_t row, std::int16_t current_row) {
  if (row != current_row && row < 9) AddAreaKey(area, CharacterKey(static_cast<char>('1' + row)));
  for (std::int16_t r = current_row; r < row && row >= 9; ++r) AddAreaKey(area, ExtendedKey(kScanDown));
  for (std::int16_t r = current_row; r > row && row >= 9; --r) AddAreaKey(area, ExtendedKey(kScanUp));
  AddAreaKey(area, kEnterStroke);
}

// Each entry of the page opens its article, named by its title and author;
// beside the rows, where there is a page before or after, the page turns.
void DeclareEntries(std::int16_t section, IndexPage bounds, std::int16_t current, std::int16_t page,
                    std::int16_t last_page) {
  PointerArea areas[kRowsPerPage + 2];
  std::size_t count = 0;
  for (std::int16_t entry = bounds.firstEntry; entry <= bounds.lastEntry; ++entry) {
    const auto row = static_cast<std::int16_t>(entry - bounds.firstEntry);
    PointerArea& area = areas[count++];
    area = Area(45, 120 + 22 * row, 595, 140 + 22 * row, {});
    AddKeysToRow(area, row, static_cast<std::int16_t>(current - bounds.firstEntry));
    area.selected = entry == current;
    AppendAreaName(area, Slot(section, entry).title.View());
    AppendAreaName(area, ", ");
    AppendAreaName(area, Slot(section, entry).author.View());
  }
  if (page > 0) areas[count++] = ActionArea(0, 100, 44, 430, {ExtendedKey(kScanLeft)}, "poprzednia strona");
  if (page < last_page)
    areas[count++] = ActionArea(596, 100, 639, 430, {ExtendedKey(kScanRight)}, "następna strona");
  DeclarePointerAreas({areas, count});
  // The section's name heads the entries.
  DeclarePartsInFrame(
      {PartOver(kScreenFrames[3], PartRole::Main, true), {20, 100, 620, 430, PartRole::Main}});
}

}  // namespace

void ShowSectionIndex(std::int16_t section) {
  const SectionRecord& record = Section(section);
  const std::int16_t count = record.articleCount;
  for (;;) {
    DrawHeader(record);
    for (std::int16_t entry = 0; entry < count; ++entry) EntryFlags[static_cast<std::size_t>(entry)] = false;
    std::int16_t current = CurrentArticle;
    std::int16_t page = static_cast<std::int16_t>((current + 1) / 15);
    std::int16_t row = static_cast<std::int16_t>(current - kRowsPerPage * page);
    const auto last_page = static_cast<std::int16_t>(count / 15);
    do {
      EntryFlags[static_cast<std::size_t>(current)] = true;
      const IndexPage bounds = PageBounds(page, last_page, count);
      DrawEntries(section, bounds, current);
      DeclareEntries(section, bounds, current, page, last_page);
      LastKey = ' ';
      ReadWaitingKeys();
      EntryFlags[static_cast<std::size_t>(current)] = false;
      const IndexMove move = MoveInIndex(LastKey, page, row, bounds.lastRow, last_page);
      if (move.wipe) StripedFill(100, 430, 0, 600);
      if (move.toneHz != 0) Sound(move.toneHz);
      page = move.page;
      row = move.row;
      current = static_cast<std::int16_t>(kRowsPerPage * page + row);
      Delay(10);
      NoSound();
    } while (
        !LastKeyIsOneOf("\r\x1b"
                        "0R"));
    if (LastKey == kEscKey) return;
    ReadArticle(section, current);
  }
}
