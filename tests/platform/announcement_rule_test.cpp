// What is said when the screen changes: once, briefly, only what changed.
#include "platform/words/announcement_rule.h"

#include <gtest/gtest.h>

namespace {

const ScreenGist kMenu{"KWADRYNA", "POMOC, Rex", ""};
const ScreenGist kIndex{"SOFTWARE", "DOS 6.2, Wędrowiec", ""};
const ScreenGist kArticle{"XLEDIT - prosty edytor, Rex", "", "strona 1 z 3"};

struct Case {
  const char* what;
  ScreenGist before;
  ScreenGist now;
  const char* said;
};

TEST(AnnouncementRule, SaysWhatChangedSinceTheLastScreen) {
  const Case cases[] = {
      {"the first screen: its title and current item", {}, kMenu, "KWADRYNA. POMOC, Rex"},
      {"a new screen", kMenu, kIndex, "SOFTWARE. DOS 6.2, Wędrowiec"},
      {"the selection moved", kMenu, {"KWADRYNA", "SOFTWARE, T.Wrona", ""}, "SOFTWARE, T.Wrona"},
      {"an article opened: its title and page", kIndex, kArticle,
       "XLEDIT - prosty edytor, Rex. strona 1 z 3"},
      {"a page turned", kArticle, {kArticle.heading, "", "strona 2 z 3"}, "strona 2 z 3"},
      {"the next article, of as many pages",
       {kArticle.heading, "", "strona 2 z 3"},
       {"COREL VENTURA 4.2, Wędrowiec", "", "strona 1 z 3"},
       "COREL VENTURA 4.2, Wędrowiec. strona 1 z 3"},
      {"back to the index: its current entry",
       kArticle,
       {"SOFTWARE", "COREL VENTURA 4.2, Wędrowiec", ""},
       "SOFTWARE. COREL VENTURA 4.2, Wędrowiec"},
      {"back to the menu: the selected tile",
       kIndex,
       {"KWADRYNA", "SOFTWARE, T.Wrona", ""},
       "KWADRYNA. SOFTWARE, T.Wrona"},
      {"nothing changed", kIndex, kIndex, ""},
      {"the selection gone, nothing new to say", kIndex, {"SOFTWARE", "", ""}, ""},
      {"a screen with no words", kMenu, {}, ""},
      {"a heading that is its own current item, said once", {}, {"Tarant", "Tarant", ""}, "Tarant"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Announcement(c.before, c.now), c.said);
  }
}

TEST(AnnouncementRule, AScreenWithoutATitleIsNamedByItsFirstLineOfWords) {
  ScreenWords words;
  words.main = "┌────┐\n│  Kartolister   KWADRYNA │\n";
  words.fixed = "credit\n";
  EXPECT_EQ(GistOf(words).heading, "Kartolister KWADRYNA");
  words.title = "Kartolister v 1.1     (C) 1994";
  words.current = "  DOS   6.2 ";
  EXPECT_EQ(GistOf(words).heading, "Kartolister v 1.1 (C) 1994");
  EXPECT_EQ(GistOf(words).current, "DOS 6.2");
  ScreenWords blank;
  blank.main = "\n";
  blank.fixed = "MAGAZINE\n";
  EXPECT_EQ(GistOf(blank).heading, "MAGAZINE");
}

}  // namespace
