#include "platform/words/announcement_rule.h"

#include <string_view>

namespace {

// U+2500 to U+25BF, the box pieces, blocks and shapes of the PC character
// set, are drawing rather than words: E2 94 80 to E2 96 BF in UTF-8.
bool IsBoxPieceAt(std::string_view line, std::size_t i) {
  return i + 2 < line.size() && line[i] == '\xE2' && line[i + 1] >= '\x94' && line[i + 1] <= '\x96';
}

bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The line without its box pieces and runs of blanks, or empty when no
// letter or digit is left.
std::string Spoken(std::string_view line) {
  if (line.starts_with("> ")) line.remove_prefix(2);
  std::string spoken;
  bool words = false, blank = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (IsBoxPieceAt(line, i) || line[i] == ' ') {
      if (IsBoxPieceAt(line, i)) i += 2;
      blank = !spoken.empty();
      continue;
    }
    if (blank) spoken += ' ';
    blank = false;
    spoken += line[i];
    words = words || IsWordByte(line[i]);
  }
  return words ? spoken : std::string();
}

std::string FirstSpokenLine(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string spoken = Spoken(text.substr(0, end));
    if (!spoken.empty()) return spoken;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return {};
}

void Add(std::string& said, const std::string& part) {
  if (part.empty()) return;
  if (!said.empty()) said += ". ";
  said += part;
}

}  // namespace

ScreenGist GistOf(const ScreenWords& words) {
  ScreenGist gist{Spoken(words.title), Spoken(words.current), words.page};
  if (gist.heading.empty()) gist.heading = FirstSpokenLine(words.main);
  if (gist.heading.empty()) gist.heading = FirstSpokenLine(words.fixed);
  return gist;
}

std::string Announcement(const ScreenGist& before, const ScreenGist& now) {
  std::string said;
  if (now.heading != before.heading) {
    Add(said, now.heading);
    if (now.current != now.heading) Add(said, now.current);
    Add(said, now.page);
    return said;
  }
  if (now.current != before.current) Add(said, now.current);
  if (now.page != before.page) Add(said, now.page);
  return said;
}
