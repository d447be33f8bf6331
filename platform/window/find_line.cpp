#include "platform/window/find_line.h"

namespace {

// The longest query kept: far more than a line of the window shows.
constexpr std::size_t kMostTypedBytes = 200;

bool ContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Takes back the last character, with all its bytes.
bool EraseLast(std::string& typed) {
  if (typed.empty()) return false;
  std::size_t end = typed.size() - 1;
  while (end > 0 && ContinuationByte(typed[end])) --end;
  typed.resize(end);
  return true;
}

}  // namespace

void OpenFindLine(FindLine& line) {
  line = FindLine{};
  line.open = true;
}

FindLineAct TypeIntoFindLine(FindLine& line, std::string_view text) {
  if (!line.open || text.empty() || line.typed.size() + text.size() > kMostTypedBytes)
    return FindLineAct::None;
  line.typed += text;
  return FindLineAct::Search;
}

FindLineAct PressInFindLine(FindLine& line, FindLineKey key) {
  if (!line.open) return FindLineAct::None;
  switch (key) {
    case FindLineKey::Erase:
      return EraseLast(line.typed) ? FindLineAct::Search : FindLineAct::None;
    case FindLineKey::Up:
      if (line.current == 0) return FindLineAct::None;
      --line.current;
      return FindLineAct::Move;
    case FindLineKey::Down:
      if (line.current + 1 >= line.count) return FindLineAct::None;
      ++line.current;
      return FindLineAct::Move;
    case FindLineKey::Enter:
      return line.count > 0 ? FindLineAct::Open : FindLineAct::None;
    case FindLineKey::Esc:
      line = FindLine{};
      return FindLineAct::Close;
  }
  return FindLineAct::None;
}

void TakeFindCount(FindLine& line, std::size_t count) {
  line.count = count;
  line.current = 0;
}
