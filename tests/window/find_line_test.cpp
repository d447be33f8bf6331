// The window's find line: its rule over what was typed, the count and the
// line shown, and the words it shows and says for the lines the program's
// search finds; Enter starts the program again at the line shown.
#include "platform/window/find_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/input_events.h"
#include "platform/backend/issue_find.h"
#include "platform/window/window_find.h"

namespace {

struct Step {
  const char* text;   // typed, when not null
  FindLineKey key;    // else pressed
  std::size_t count;  // handed back after a Search
  FindLineAct act;
  const char* typed;
  std::size_t current;
};

constexpr FindLineKey kNoKey = FindLineKey::Esc;

TEST(FindLine, KeysChangeWhatIsTypedAndWhichLineIsShown) {
  const Step steps[] = {
      {"a", kNoKey, 5, FindLineAct::Search, "a", 0},
      {"m", kNoKey, 3, FindLineAct::Search, "am", 0},
      {nullptr, FindLineKey::Up, 0, FindLineAct::None, "am", 0},
      {nullptr, FindLineKey::Down, 0, FindLineAct::Move, "am", 1},
      {nullptr, FindLineKey::Down, 0, FindLineAct::Move, "am", 2},
      {nullptr, FindLineKey::Down, 0, FindLineAct::None, "am", 2},
      {nullptr, FindLineKey::Up, 0, FindLineAct::Move, "am", 1},
      {"ż", kNoKey, 0, FindLineAct::Search, "amż", 0},
      {nullptr, FindLineKey::Enter, 0, FindLineAct::None, "amż", 0},
      {nullptr, FindLineKey::Erase, 3, FindLineAct::Search, "am", 0},
      {nullptr, FindLineKey::Enter, 0, FindLineAct::Open, "am", 0},
      {nullptr, FindLineKey::Erase, 5, FindLineAct::Search, "a", 0},
      {nullptr, FindLineKey::Erase, 0, FindLineAct::Search, "", 0},
      {nullptr, FindLineKey::Erase, 0, FindLineAct::None, "", 0},
      {"", kNoKey, 0, FindLineAct::None, "", 0},
      {nullptr, FindLineKey::Esc, 0, FindLineAct::Close, "", 0},
      {"a", kNoKey, 0, FindLineAct::None, "", 0},
  };
  FindLine line;
  OpenFindLine(line);
  for (const Step& step : steps) {
    const std::string what = step.text != nullptr ? std::string("typed ") + step.text
                                                  : "key " + std::to_string(static_cast<int>(step.key));
    const FindLineAct act =
        step.text != nullptr ? TypeIntoFindLine(line, step.text) : PressInFindLine(line, step.key);
    if (act == FindLineAct::Search) TakeFindCount(line, step.count);
    EXPECT_EQ(act, step.act) << what;
    EXPECT_EQ(line.typed, step.typed) << what;
    EXPECT_EQ(line.current, step.current) << what;
  }
  EXPECT_FALSE(line.open);
}

TEST(FindLine, AVeryLongQueryStopsGrowing) {
  FindLine line;
  OpenFindLine(line);
  for (int i = 0; i < 500; ++i) TypeIntoFindLine(line, "x");
  EXPECT_LE(line.typed.size(), 200U);
  EXPECT_EQ(TypeIntoFindLine(line, "x"), FindLineAct::None);
}

std::vector<FoundLine> ThreeLinesForAmiga(std::string_view typed) {
  if (typed != "amig") return {};
  return {{"Amiga 500 kontra PC", "2 ROZRYWKA", "Gry", 1, "2 Enter"},
          {"na Amidze", "2 ROZRYWKA", "Gry", 3, "2 Enter 3"},
          {"Amiga", "4 SPRZĘT", "Komputery", 2, "4 Enter 2"}};
}

void Type(WindowFind& find, const char* word) {
  for (const char* c = word; *c != '\0'; ++c) TypeIntoWindowFind(find, std::string(1, *c));
}

TEST(WindowFind, ShowsAndSaysTheCountAndTheLineAndOpensItsPage) {
  KeepIssueFinder(ThreeLinesForAmiga);
  BeginPostedInput(false);
  WindowFind find;
  ASSERT_TRUE(OpenWindowFind(find));
  EXPECT_TRUE(find.overlay.shown);
  EXPECT_EQ(find.overlay.typed, "Find: ");
  EXPECT_EQ(find.overlay.count, "");
  Type(find, "ami");
  EXPECT_EQ(find.overlay.count, "no match");
  EXPECT_EQ(SpokenFindLine(find), "no match");
  Type(find, "g");
  EXPECT_EQ(find.overlay.typed, "Find: amig");
  EXPECT_EQ(find.overlay.count, "1 of 3");
  EXPECT_EQ(find.overlay.found, "2 ROZRYWKA · Gry · page 1: Amiga 500 kontra PC");
  EXPECT_TRUE(PressInWindowFind(find, FindLineKey::Down));
  EXPECT_EQ(find.overlay.count, "2 of 3");
  EXPECT_EQ(SpokenFindLine(find), "2 of 3: na Amidze");
  EXPECT_FALSE(StartingAgain());
  EXPECT_TRUE(PressInWindowFind(find, FindLineKey::Enter));
  EXPECT_FALSE(find.overlay.shown);
  EXPECT_FALSE(find.line.open);
  EXPECT_TRUE(StartingAgain());
  EXPECT_EQ(TakeStartAgainKeys(), "2 Enter 3");
  BeginPostedInput(false);
  KeepIssueFinder(nullptr);
}

TEST(WindowFind, EscClosesItAndAProgramWithNoSearchHasNone) {
  KeepIssueFinder(ThreeLinesForAmiga);
  WindowFind find;
  ASSERT_TRUE(OpenWindowFind(find));
  EXPECT_FALSE(OpenWindowFind(find)) << "open already";
  Type(find, "amig");
  EXPECT_TRUE(PressInWindowFind(find, FindLineKey::Esc));
  EXPECT_FALSE(find.overlay.shown);
  EXPECT_TRUE(find.found.empty());
  KeepIssueFinder(nullptr);
  EXPECT_FALSE(OpenWindowFind(find));
}

}  // namespace
