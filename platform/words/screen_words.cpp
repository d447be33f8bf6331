#include "platform/screen_words.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/code_page.h"
#include "platform/framebuffer.h"
#include "platform/machine/screen_mode.h"
#include "platform/machine/screen_text.h"
#include "platform/pointer_areas.h"
#include "platform/screen_parts.h"
#include "platform/text_screen.h"
#include "platform/words/reading_order.h"

namespace {

std::array<ScreenText, kMaxScreenTexts> g_texts;
std::size_t g_count = 0;
// The rows some kept text lies on: drawing elsewhere (the intro's figure,
// every frame) forgets nothing and looks at no text.
int g_rows_top = kScreenHeight;
int g_rows_bottom = -1;
bool g_in_one_text = false;

bool IsBlank(char c) {
  return c == ' ' || c == '\0';
}

std::string_view Trimmed(std::string_view text) {
  std::size_t first = 0, end = text.size();
  while (first < end && IsBlank(text[first])) ++first;
  while (end > first && IsBlank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

bool Overlap(const TextBox& a, const TextBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

void Forget(const TextBox& box) {
  const auto end = std::remove_if(g_texts.begin(), g_texts.begin() + static_cast<std::ptrdiff_t>(g_count),
                                  [&box](const ScreenText& t) { return Overlap(t.box, box); });
  g_count = static_cast<std::size_t>(end - g_texts.begin());
  g_rows_top = kScreenHeight;
  g_rows_bottom = -1;
  for (const ScreenText& t : ScreenTexts()) {
    g_rows_top = std::min(g_rows_top, t.box.top);
    g_rows_bottom = std::max(g_rows_bottom, t.box.bottom);
  }
}

bool Holds(const PointerArea& area, const TextBox& box) {
  const int x = (box.left + box.right) / 2;
  const int y = (box.top + box.bottom) / 2;
  return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

TextBox BoxOf(const PointerArea& area) {
  return {area.left, area.top, area.right, area.bottom};
}

// The texts, each said by the named item it lies in instead, and the named
// items themselves.
std::vector<PlacedWords> PictureWords() {
  std::vector<PlacedWords> words;
  const std::span<const PointerArea> areas = CurrentPointerAreas();
  for (const ScreenText& t : ScreenTexts()) {
    bool named = false, selected = false;
    for (const PointerArea& area : areas) {
      if (!Holds(area, t.box)) continue;
      named = named || (area.name[0] != '\0' && !area.action);
      selected = selected || area.selected;
    }
    if (!named) words.push_back({t.box, code_page::MazoviaToUtf8(t.View()), selected});
  }
  for (const PointerArea& area : areas)
    if (area.name[0] != '\0' && !area.action)
      words.push_back({BoxOf(area), std::string(area.name), area.selected});
  return words;
}

std::string TextScreenWords() {
  std::string out;
  for (int row = 0; row < kTextRows; ++row) {
    std::string line;
    AppendRowAsUtf8(Text(), row, line);
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) out += line + '\n';
  }
  return out;
}

std::string AsText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::vector<ScreenControl> Controls() {
  std::vector<ScreenControl> controls;
  for (const PointerArea& area : CurrentPointerAreas()) {
    if (area.keyCount == 0) continue;
    controls.push_back({area.name,
                        {area.keys, area.keys + std::min<int>(area.keyCount, kMaxAreaKeys)},
                        area.selected,
                        BoxOf(area)});
  }
  return controls;
}

}  // namespace

TextBox FixedPitchInkBox(int left, int top, int cell_width, int cell_height, std::string_view mazovia) {
  const std::string_view ink = Trimmed(mazovia);
  const int first = static_cast<int>(ink.data() - mazovia.data());
  const int cells = static_cast<int>(ink.size());
  return {left + first * cell_width, top, left + (first + cells) * cell_width - 1, top + cell_height - 1};
}

void KeepScreenText(TextBox box, std::uint8_t colour, std::string_view mazovia) {
  if (g_in_one_text) return;
  const std::string_view ink =
      Trimmed(mazovia.substr(0, std::min<std::size_t>(mazovia.size(), kMaxScreenTextBytes)));
  if (ink.empty() || !Overlap(box, {0, 0, kScreenWidth - 1, kScreenHeight - 1})) return;
  Forget(box);
  if (g_count == g_texts.size()) {
    std::move(g_texts.begin() + 1, g_texts.end(), g_texts.begin());
    --g_count;
  }
  g_rows_top = std::min(g_rows_top, box.top);
  g_rows_bottom = std::max(g_rows_bottom, box.bottom);
  ScreenText& t = g_texts[g_count++];
  t.box = box;
  t.colour = colour;
  t.size = static_cast<std::uint8_t>(ink.size());
  std::copy(ink.begin(), ink.end(), t.mazovia);
}

void BeginOneScreenText() {
  g_in_one_text = true;
}

void EndOneScreenText(TextBox box, std::uint8_t colour, std::string_view mazovia) {
  g_in_one_text = false;
  KeepScreenText(box, colour, mazovia);
}

void ForgetScreenTextsOnLine(int x1, int y1, int x2, int y2) {
  ForgetScreenTextsIn({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void ForgetScreenTextsIn(TextBox box) {
  if (g_in_one_text || box.bottom < g_rows_top || box.top > g_rows_bottom) return;
  Forget(box);
}

void ForgetScreenWords() {
  ForgetScreenParts();
  g_count = 0;
  g_rows_top = kScreenHeight;
  g_rows_bottom = -1;
  g_in_one_text = false;
}

std::span<const ScreenText> ScreenTexts() {
  return {g_texts.data(), g_count};
}

ScreenWords CurrentScreenWords() {
  ScreenWords words;
  words.controls = Controls();
  if (!InGraphicsMode()) {
    words.main = TextScreenWords();
    return words;
  }
  const ReadByParts read = ReadInParts(PictureWords(), CurrentScreenParts());
  words.main = AsText(read.main);
  words.fixed = AsText(read.fixed);
  words.title = read.title;
  words.current = read.current;
  words.page = read.page;
  return words;
}

std::string WordsText(const ScreenWords& words) {
  if (words.main.empty() || words.fixed.empty()) return words.main + words.fixed;
  return words.main + '\n' + words.fixed;
}

std::string ScreenWordsText() {
  return WordsText(CurrentScreenWords());
}
