#include "platform/window/window_find.h"

#include <cstdio>

#include "platform/window/speech/speech.h"

namespace {

std::string CountText(const FindLine& line) {
  if (line.typed.empty()) return "";
  if (line.count == 0) return TranslatedForUser("no match");
  char text[64];
  // TRANSLATORS: the find line's count: the line found shown, of how many.
  std::snprintf(text, sizeof text, TranslatedForUser("%zu of %zu"), line.current + 1, line.count);
  return text;
}

std::string FoundText(const WindowFind& find) {
  if (find.line.typed.empty())
    return TranslatedForUser("Up, Down: the lines found; Enter opens one; Esc closes");
  if (find.found.empty()) return "";
  const FoundLine& shown = find.found[find.line.current];
  char page[64];
  // TRANSLATORS: where a line found stands: its page in the magazine.
  std::snprintf(page, sizeof page, TranslatedForUser("page %d"), shown.page);
  return shown.section + " · " + shown.title + " · " + page + ": " + shown.text;
}

// The overlay's words, and what is said of them.
void Update(WindowFind& find) {
  find.overlay.shown = find.line.open;
  find.overlay.typed = std::string(TranslatedForUser("Find: ")) + find.line.typed;
  find.overlay.count = CountText(find.line);
  find.overlay.found = FoundText(find);
  Say(SpokenFindLine(find));
}

bool Act(WindowFind& find, FindLineAct act) {
  switch (act) {
    case FindLineAct::None:
      return false;
    case FindLineAct::Search:
      find.found = FindInIssue(find.line.typed);
      TakeFindCount(find.line, find.found.size());
      break;
    case FindLineAct::Move:
      break;
    case FindLineAct::Open: {
      const std::string keys = find.found[find.line.current].startKeys;
      find = WindowFind{};
      PostEvent({.kind = InputEvent::Kind::StartAgain, .text = keys});
      return true;
    }
    case FindLineAct::Close:
      find = WindowFind{};
      return true;
  }
  Update(find);
  return true;
}

}  // namespace

bool OpenWindowFind(WindowFind& find) {
  if (find.line.open || !FindOffered()) return false;
  OpenFindLine(find.line);
  find.found.clear();
  Update(find);
  return true;
}

bool TypeIntoWindowFind(WindowFind& find, std::string_view text) {
  return Act(find, TypeIntoFindLine(find.line, text));
}

bool PressInWindowFind(WindowFind& find, FindLineKey key) {
  return Act(find, PressInFindLine(find.line, key));
}

std::string SpokenFindLine(const WindowFind& find) {
  if (find.line.typed.empty()) return find.overlay.typed;
  if (find.found.empty()) return find.overlay.count;
  return find.overlay.count + ": " + find.found[find.line.current].text;
}
