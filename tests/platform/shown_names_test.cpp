// A file's name as the window's title and the messages show it: as what it
// is, its control characters and the marks that turn text around escaped,
// every other letter as it is.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/quoted_text.h"
#include "platform/video_mode.h"

namespace {

struct NameCase {
  const char* what;
  std::string name;
  std::string shown;
};

TEST(ShownNames, TitleAndMessagesShowTheNameAsItIs) {
  const NameCase cases[] = {
      {"Polish letters", "zażółć.txt", "zażółć.txt"},
      {"right-to-left override", "list\u202Etxt.exe", "list\\xe2\\x80\\xaetxt.exe"},
      {"right-to-left isolate", "a\u2067b\u2069.txt", "a\\xe2\\x81\\xa7b\\xe2\\x81\\xa9.txt"},
      {"right-to-left mark", "a\u200Fb", "a\\xe2\\x80\\x8fb"},
      {"a terminal's escape", "\x1b]0;x\x07.txt", "\\x1b]0;x\\x07.txt"},
      {"broken UTF-8", "a\xff.txt", "a\\xff.txt"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetProgramTitle("Kartolist");
    NameShownFile("/home/user/" + c.name);
    EXPECT_EQ(std::string(ProgramTitle()), "Kartolist: " + c.shown);
    EXPECT_EQ(Quoted(c.name), "\"" + c.shown + "\"");
  }
  SetProgramTitle("");
}

}  // namespace
