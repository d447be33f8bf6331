// What a listener is told when the screen changes: a pure rule over what
// two settled screens say of themselves.
#pragma once

#include <string>

#include "platform/screen_words.h"

// Each without box pieces and runs of blanks.
struct ScreenGist {
  std::string heading;  // the declared title, else the first line with a letter or a digit
  std::string current;  // the selected item's words
  std::string page;     // "strona X z Y"
  bool operator==(const ScreenGist&) const = default;
};

ScreenGist GistOf(const ScreenWords& words);

// Said once and briefly, ". " between: a new heading with the current item
// and the page; else the item when the selection moved and the page when it
// turned; else nothing. A screen with nothing to say says nothing.
std::string Announcement(const ScreenGist& before, const ScreenGist& now);
