// Which text the pager shows: the file named, its first 900 lines of 64
// characters, or the not-found message.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/codepage.h"
#include "tests/pager/kartolist_run.h"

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
  Run({}, "snap:default");
  Run({"same.txt", "other.txt"}, "snap:same");
  Run({"other.txt"}, "snap:other");
  EXPECT_EQ(DifferingInTextArea(SnapshotPicture("default"), SnapshotPicture("same")), 0);
  EXPECT_GT(DifferingInTextArea(SnapshotPicture("default"), SnapshotPicture("other")), 0);
}

TEST_F(KartolistRun, PathIntoAnotherFolder) {
  std::filesystem::create_directory(folder / "teksty");
  WriteFile("teksty/notatki.txt", NumberedLines(0, 3));
  WriteFile("ref.txt", NumberedLines(0, 3));
  Run({"teksty/notatki.txt"}, "snap:path");
  Run({"ref.txt"}, "snap:ref");
  EXPECT_EQ(DifferingInTextArea(SnapshotPicture("path"), SnapshotPicture("ref")), 0);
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
    Run({"ref.txt"}, std::string("snap:ref_") + c.what);
    const RunOutcome run = Run(c.name.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.name},
                               std::string("snap:") + c.what);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(DifferingInTextArea(SnapshotPicture(c.what), SnapshotPicture(std::string("ref_") + c.what)), 0);
  }
}

TEST_F(KartolistRun, DirectoryCountsAsMissing) {
  Run({"notes.doc"}, "snap:missing");
  std::filesystem::create_directory(folder / "notes.doc");
  Run({"notes.doc"}, "snap:directory End snap:still");
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("directory"), SnapshotPicture("missing")), 0);
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("still"), SnapshotPicture("missing")), 0) << "one page";
}

TEST_F(KartolistRun, FirstNineHundredLinesOnly) {
  WriteFile("nine.txt", NumberedLines(0, 900));
  WriteFile("thousand.txt", NumberedLines(0, 1000));
  WriteFile("tail.txt", NumberedLines(896, 4));
  Run({"nine.txt"}, "End snap:nine");
  Run({"thousand.txt"}, "End snap:thousand");
  Run({"tail.txt"}, "snap:tail");
  EXPECT_EQ(DifferingInTextArea(SnapshotPicture("nine"), SnapshotPicture("tail")), 0)
      << "page 57 shows lines 896 to 899, then twelve empty rows";
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("thousand"), SnapshotPicture("nine")), 0);
}

TEST_F(KartolistRun, LinesCutTo64Characters) {
  WriteFile("wide.txt", DosText({std::string(100, 'x') + "\x86\x86"}));
  WriteFile("cut.txt", DosText({std::string(64, 'x')}));
  Run({"wide.txt"}, "snap:wide");
  Run({"cut.txt"}, "snap:cut");
  EXPECT_EQ(DifferingInTextArea(SnapshotPicture("wide"), SnapshotPicture("cut")), 0);
}

TEST_F(KartolistRun, UnixLineEndsAndAnEmptyFile) {
  WriteFile("unix.txt", "line 0\nline 1\n");
  WriteFile("dos.txt", NumberedLines(0, 2));
  WriteFile("empty.txt", "");
  WriteFile("blank.txt", DosText({""}));
  Run({"unix.txt"}, "snap:unix");
  Run({"dos.txt"}, "snap:dos");
  Run({"empty.txt"}, "snap:empty");
  Run({"blank.txt"}, "snap:blank");
  EXPECT_EQ(DifferingInTextArea(SnapshotPicture("unix"), SnapshotPicture("dos")), 0);
  EXPECT_EQ(DifferingOnScreen(SnapshotPicture("empty"), SnapshotPicture("blank")), 0);
}

TEST_F(KartolistRun, FoundButUnreadableEndsWithAnIoError) {
  WriteFile("a.txt", NumberedLines(0, 3));
  const RunOutcome run = Run({"*.txt"}, "Esc");  // found by the search, not a name to open
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.Has("ioerror " + std::to_string(run.exitCode) + " "))
      << "the exit code is the error's number";
  for (const std::string& line : FinalText(run)) EXPECT_EQ(line.find("Kartolister"), std::string::npos);
}

}  // namespace
