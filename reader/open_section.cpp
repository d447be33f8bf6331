#include "reader/open_section.h"

#include "kit/panels.h"
#include "platform/graph.h"
#include "reader/greetings_screen.h"
#include "reader/help_screen.h"
#include "reader/reader_state.h"
#include "reader/section_index.h"

void OpenSection(std::int16_t section) {
  StripedFill(100, 430, 20, 610);
  StripedFill(78, 94, 22, 610);
  CurrentArticle = 0;
  SetTextStyle(kSmallFont, 0, 0);
  SetUserCharSize(1, 1, 1, 1);
  if (section == 5) {
    ShowGreetingsScreen();
  } else if (section == 6 && !HiddenUnlocked) {
    ShowHelpScreen();
  } else {
    ShowSectionIndex(section);
  }
  StripedFill(100, 430, 20, 610);
  StripedFill(78, 92, 22, 610);
  // The Esc that closed the section's screen must not end the menu too.
  LastKey = ' ';
}
