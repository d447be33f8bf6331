#include "platform/words/reading_order.h"

#include <algorithm>

namespace {

int MiddleRow(const TextBox& box) {
  return (box.top + box.bottom) / 2;
}

bool ByTopThenLeft(const PlacedWords& a, const PlacedWords& b) {
  if (a.box.top != b.box.top) return a.box.top < b.box.top;
  return a.box.left < b.box.left;
}

bool ByLeft(const PlacedWords& a, const PlacedWords& b) {
  return a.box.left < b.box.left;
}

constexpr int kNoPart = -1;

int PartOf(const TextBox& box, std::span<const ScreenPart> parts) {
  const int x = (box.left + box.right) / 2;
  const int y = MiddleRow(box);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ScreenPart& p = parts[i];
    if (x >= p.left && x <= p.right && y >= p.top && y <= p.bottom) return static_cast<int>(i);
  }
  return kNoPart;
}

void JoinTo(std::string& joined, const std::string& text) {
  if (!joined.empty()) joined += ", ";
  joined += text;
}

bool IsMain(PartRole role) {
  return role == PartRole::Main || role == PartRole::Lines || role == PartRole::Sentence;
}

// The texts of each part in reading order, those in no part last.
std::vector<std::vector<PlacedWords>> TextsByPart(std::vector<PlacedWords> words,
                                                  std::span<const ScreenPart> parts) {
  std::vector<std::vector<PlacedWords>> by_part(parts.size() + 1);
  for (PlacedWords& w : words) {
    const int part = PartOf(w.box, parts);
    by_part[part == kNoPart ? parts.size() : static_cast<std::size_t>(part)].push_back(std::move(w));
  }
  for (std::vector<PlacedWords>& texts : by_part) PutInReadingOrder(texts);
  return by_part;
}

// A part's texts as lines; in a part of rows, a row left empty between two
// texts is a paragraph break.
void AppendLines(std::vector<std::string>& lines, const std::vector<PlacedWords>& texts,
                 const ScreenPart* part) {
  if (part != nullptr && part->role == PartRole::Sentence && !texts.empty()) {
    std::string sentence;
    for (const PlacedWords& text : texts) sentence += (sentence.empty() ? "" : " ") + text.utf8;
    lines.push_back(sentence);
    return;
  }
  const bool rows = part != nullptr && part->role == PartRole::Lines && part->linePitch > 0;
  int last_row = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const PlacedWords& text = texts[i];
    if (rows) {
      const int row = (text.box.top - part->top + part->linePitch / 2) / part->linePitch;
      if (i > 0 && row > last_row + 1) lines.emplace_back();
      last_row = row;
    }
    lines.push_back((text.selected ? "> " : "") + text.utf8);
  }
}

std::string Joined(const std::vector<PlacedWords>& texts) {
  std::string joined;
  for (const PlacedWords& text : texts) JoinTo(joined, text.utf8);
  return joined;
}

}  // namespace

void PutInReadingOrder(std::span<PlacedWords> texts) {
  std::stable_sort(texts.begin(), texts.end(), ByTopThenLeft);
  std::size_t first = 0;
  while (first < texts.size()) {
    const TextBox band = texts[first].box;
    std::size_t end = first + 1;
    while (end < texts.size()) {
      const int middle = MiddleRow(texts[end].box);
      if (middle < band.top || middle > band.bottom) break;
      ++end;
    }
    const auto line = texts.subspan(first, end - first);
    std::stable_sort(line.begin(), line.end(), ByLeft);
    first = end;
  }
}

ReadByParts ReadInParts(std::vector<PlacedWords> words, std::span<const ScreenPart> parts) {
  const std::vector<std::vector<PlacedWords>> by_part = TextsByPart(std::move(words), parts);
  ReadByParts read;
  std::string count;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i].role == PartRole::PageCount) JoinTo(count, Joined(by_part[i]));
  const auto note_selected = [&read](const std::vector<PlacedWords>& texts) {
    for (const PlacedWords& text : texts)
      if (text.selected) JoinTo(read.current, text.utf8);
  };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ScreenPart& part = parts[i];
    const std::vector<PlacedWords>& texts = by_part[i];
    if (part.role == PartRole::Silent) continue;
    if (part.title) JoinTo(read.title, Joined(texts));
    note_selected(texts);
    if (IsMain(part.role)) {
      AppendLines(read.main, texts, &part);
    } else if (part.role == PartRole::Fixed) {
      AppendLines(read.fixed, texts, &part);
    } else if (part.role == PartRole::PageNumber && !texts.empty() && read.page.empty()) {
      read.page = "strona " + Joined(texts) + (count.empty() ? "" : " z " + count);
      read.fixed.push_back(read.page);
    }
  }
  note_selected(by_part.back());
  AppendLines(read.main, by_part.back(), nullptr);
  if (read.page.empty() && !count.empty()) read.fixed.push_back(count);
  return read;
}
