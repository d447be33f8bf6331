// What the magazine's screens should show, drawn again for comparison.
#include "kit/panels.h"
#include "kit/polish_text.h"
#include "platform/graph.h"
#include "tests/reader/reader_test.h"

namespace {

constexpr int kTileX[] = {50, 240, 430, 50, 240, 430};
constexpr int kTileY[] = {136, 136, 136, 292, 292, 292};

auto S(int v) {
  return static_cast<std::int16_t>(v);
}

void DrawText8x8(int x, int y, int colour, std::string_view text) {
  SetTextStyle(kDefaultFont, 0, 0);
  SetTextJustify(kLeftText, kTopText);
  DrawPolishText(S(x), S(y), S(colour), text);
}

}  // namespace

int ReaderTest::DifferencesFromRedrawn(const Picture& shot, Area area,
                                       const std::function<void()>& draw) const {
  return DifferingPixels(shot,
                         Redrawn(shot, area, disk_.string(),
                                 [&] {
                                   UsePolishTextStyle(kReaderTextStyle);
                                   draw();
                                 }),
                         area);
}

std::vector<std::string> NumberedLines(std::string_view prefix, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(std::string(prefix) + " " + std::to_string(i));
  return lines;
}

int SelectedTile(const Picture& shot) {
  int selected = 0;
  for (int t = 0; t < 6; ++t) {
    if (shot.At(kTileX[t], kTileY[t]) != 9) continue;
    if (selected != 0) return 0;
    selected = t + 1;
  }
  return selected;
}

int HighlightedIndexRow(const Picture& shot) {
  int highlighted = -1;
  for (int r = 0; r < 14; ++r) {
    if (shot.At(45, 120 + 22 * r) != 0) continue;
    if (highlighted != -1) return -1;
    highlighted = r;
  }
  return highlighted;
}

int ReaderTest::TileCaptionDiff(const Picture& shot, int section, std::string_view name,
                                bool selected) const {
  const int x = kTileX[section - 1];
  const int y = kTileY[section - 1];
  const int label_x = x + 85;
  const int label_y = y == 136 ? 186 : 341;
  return DifferencesFromRedrawn(shot, {x + 1, y + 1, x + 169, y + 99}, [&] {
    SetTextJustify(kCenterText, 1);
    SetTextStyle(kSmallFont, 0, 0);
    SetColor(selected ? 15 : 2);
    SetUserCharSize(2, 1, 3, 1);
    OutTextXY(S(label_x), S(label_y), name);
    SetUserCharSize(1, 1, 3, 2);
    const char digit = static_cast<char>('0' + section);
    OutTextXY(S(label_x + 75), S(label_y + 35), std::string_view(&digit, 1));
  });
}

int ReaderTest::IndexHeaderDiff(const Picture& shot, std::string_view name) const {
  return DifferencesFromRedrawn(shot, {22, 78, 610, 94}, [&] {
    SetTextStyle(kDefaultFont, 0, 0);
    SetTextJustify(kCenterText, 1);
    SetColor(15);
    OutTextXY(320, 87, name);
  });
}

int ReaderTest::IndexRowDiff(const Picture& shot, int row, std::string_view title, std::string_view author,
                             bool current) const {
  const int y = 126 + 22 * row;
  return DifferencesFromRedrawn(shot, {46, y, 594, y + 7}, [&] {
    DrawText8x8(53, y, current ? 15 : 10, title);
    DrawText8x8(475, y, current ? 15 : 10, author);
  });
}

int ReaderTest::ArticleHeaderDiff(const Picture& shot, std::string_view title,
                                  std::string_view author) const {
  return DifferencesFromRedrawn(shot, {22, 78, 610, 94}, [&] {
    DrawText8x8(30, 82, 15, title);
    DrawText8x8(500, 82, 15, author);
  });
}

int ReaderTest::PageBoxesDiff(const Picture& shot, int page, int page_count) const {
  const std::string page_text = std::to_string(page);
  const std::string count_text = std::to_string(page_count);
  const auto draw_number = [](int x, const std::string& text) {
    SetTextStyle(kDefaultFont, 0, 0);
    SetTextJustify(kCenterText, 1);
    SetColor(15);
    OutTextXY(S(x), 460, text);
  };
  return DifferencesFromRedrawn(shot, {12, 452, 38, 468}, [&] { draw_number(25, page_text); }) +
         DifferencesFromRedrawn(shot, {602, 452, 628, 468}, [&] { draw_number(615, count_text); });
}

int ReaderTest::ArticleLineDiff(const Picture& shot, int k, int pitch, std::string_view text) const {
  const int y = 115 + pitch * k;
  return DifferencesFromRedrawn(shot, {20, y, 610, y + 7}, [&] { DrawText8x8(64, y, 10, text); });
}
