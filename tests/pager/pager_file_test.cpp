// Which text the pager shows: the file named, its first 900 lines of 64
// characters, or the not-found message.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/code_page.h"
#include "tests/pager/kartolist_test.h"

namespace {

constexpr auto kNotFoundLine1 = MAZOVIA("Wystąpił błąd operacji wejscia - wyjscia. Nie potrafie znalezc");
constexpr std::string_view kNotFoundLine3 = "z parametrem, ktory bedzie nazwa pliku (wraz z rozszerzeniem).";

std::string NotFoundText(const std::string& line1) {
  return DosText({std::string(kNotFoundLine1.View()), line1, std::string(kNotFoundLine3)});
}

TEST_F(KartolistRun, ListTxtByDefault) {
  WriteFile("list.txt", DosText({"Lista", "za\x86\xA2\x92\x8D"}));
  WriteFile("same.txt", DosText({"Lista", "za\x86\xA2\x92\x8D"}));
  WriteFile("other.txt", DosText({"Inna"}));
  Run("snap:default");
  Run("snap:same", {"same.txt", "other.txt"});
  Run("snap:other", {"other.txt"});
  EXPECT_EQ(DifferingInTextArea(Snap("default"), Snap("same")), 0);
  EXPECT_GT(DifferingInTextArea(Snap("default"), Snap("other")), 0);
}

TEST_F(KartolistRun, PathIntoAnotherFolder) {
  std::filesystem::create_directory(disk_ / "teksty");
  WriteFile("teksty/notatki.txt", NumberedLines(0, 3));
  WriteFile("ref.txt", NumberedLines(0, 3));
  Run("snap:path", {"teksty/notatki.txt"});
  Run("snap:ref", {"ref.txt"});
  EXPECT_EQ(DifferingInTextArea(Snap("path"), Snap("ref")), 0);
}

struct MissingCase {
  const char* what;
  std::string name;
  std::string line1;  // as it must be shown
};

TEST_F(KartolistRun, NotFoundMessage) {
  const std::string long_name(300, 'a');
  const MissingCase cases[] = {
      {"missing", "notes.doc", "pliku notes.doc. Proponuje uruchomic program Kartolist.exe"},
      {"default", "", "pliku list.txt. Proponuje uruchomic program Kartolist.exe"},
      {"long", long_name, "pliku " + std::string(58, 'a')},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("ref.txt", NotFoundText(c.line1));
    Run(std::string("snap:ref_") + c.what, {"ref.txt"});
    const HeadlessRun run =
        Run(std::string("snap:") + c.what,
            c.name.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.name});
    EXPECT_EQ(run.exitCode, 2) << "the file is not there, whenever the run ends";
    EXPECT_EQ(DifferingInTextArea(Snap(c.what), Snap(std::string("ref_") + c.what)), 0);
  }
}

TEST_F(KartolistRun, DirectoryCountsAsMissing) {
  Run("snap:missing", {"notes.doc"});
  std::filesystem::create_directory(disk_ / "notes.doc");
  Run("snap:directory End snap:still", {"notes.doc"});
  EXPECT_EQ(DifferingOnScreen(Snap("directory"), Snap("missing")), 0);
  EXPECT_EQ(DifferingOnScreen(Snap("still"), Snap("missing")), 0) << "one page";
}

TEST_F(KartolistRun, FirstNineHundredLinesOnly) {
  WriteFile("nine.txt", NumberedLines(0, 900));
  WriteFile("thousand.txt", NumberedLines(0, 1000));
  WriteFile("tail.txt", NumberedLines(896, 4));
  Run("End snap:nine", {"nine.txt"});
  Run("End snap:thousand", {"thousand.txt"});
  Run("snap:tail", {"tail.txt"});
  EXPECT_EQ(DifferingInTextArea(Snap("nine"), Snap("tail")), 0)
      << "page 57 shows lines 896 to 899, then twelve empty rows";
  EXPECT_EQ(DifferingOnScreen(Snap("thousand"), Snap("nine")), 0);
}

TEST_F(KartolistRun, LinesCutTo64Characters) {
  WriteFile("wide.txt", DosText({std::string(100, 'x') + "\x86\x86"}));
  WriteFile("cut.txt", DosText({std::string(64, 'x')}));
  Run("snap:wide", {"wide.txt"});
  Run("snap:cut", {"cut.txt"});
  EXPECT_EQ(DifferingInTextArea(Snap("wide"), Snap("cut")), 0);
}

TEST_F(KartolistRun, UnixLineEndsAndAnEmptyFile) {
  WriteFile("unix.txt", "line 0\nline 1\n");
  WriteFile("dos.txt", NumberedLines(0, 2));
  WriteFile("empty.txt", "");
  WriteFile("blank.txt", DosText({""}));
  Run("snap:unix", {"unix.txt"});
  Run("snap:dos", {"dos.txt"});
  Run("snap:empty", {"empty.txt"});
  Run("snap:blank", {"blank.txt"});
  EXPECT_EQ(DifferingInTextArea(Snap("unix"), Snap("dos")), 0);
  EXPECT_EQ(DifferingOnScreen(Snap("empty"), Snap("blank")), 0);
}

TEST_F(KartolistRun, FoundButUnreadableEndsWithAnIoError) {
  WriteFile("a.txt", NumberedLines(0, 3));
  const HeadlessRun run = Run("Esc", {"*.txt"});  // found by the search, not a name to open
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.HasEventStartingWith("ioerror " + std::to_string(run.exitCode) + " "))
      << "the exit code is the error's number";
  for (const std::string& line : FinalText()) EXPECT_EQ(line.find("Kartolister"), std::string::npos);
}

}  // namespace
