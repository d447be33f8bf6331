// kw_export on a disk folder with missing and odd files, and the rules of the
// folder it writes into: the user's files are never touched.
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/issue/export_run.h"
#include "tests/support/file_modes.h"

namespace {

namespace fs = std::filesystem;

class OddDiskExport : public ExportRun {
 protected:
  void SetUp() override {
    ExportRun::SetUp();
    disk_ = dir_ / "disk";
    fs::create_directories(disk_ / "11.txt");  // a folder where an article should be
    mkfifo((disk_ / "12.txt").c_str(), 0644);  // a pipe: must count as missing, not block
    Write("disk/13.TXT",
          "Du\xA7"
          "e litery: a <b> & \"c\" 'd'\r\n");
    fs::create_symlink(Write("disk/inne/real.txt", "z linku\r\n"), disk_ / "14.txt");
    // Links out of the disk: what they lead to never reaches an edition.
    fs::create_symlink(Write("elsewhere/shadow", "TAJNE-HASLO\r\n"), disk_ / "10.txt");
    fs::create_symlink("/proc/self/environ", disk_ / "list.txt");
    Write("disk/15.txt", "a\x01\nb\r\n" + std::string(70, 'x') +
                             "\r\n\x1A"
                             "reszta");
    Write("disk/20.txt", std::string(2 << 20, 'x'));
    Write("disk/21.txt", "");
    Write("disk/README", "nie artyku\x92\r\n");
  }

  int ExportTo(const fs::path& out, const std::string& options = "") {
    return Export(options + Quoted(disk_) + " " + Quoted(out));
  }

  fs::path disk_;
};

TEST_F(OddDiskExport, MissingArticlesAreNamedAndTheRestIsExported) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  for (const char* missing : {"10.txt", "11.txt", "12.txt", "list.txt"})
    EXPECT_NE(stderr_.find(std::string(missing) + ": not on the disk"), std::string::npos) << missing;
  const std::string index = Read(out / "text" / "index.txt");
  EXPECT_NE(index.find("\n10.txt\tDOS 6.2\tWędrowiec\tbrak na dysku\n"), std::string::npos) << index;
  EXPECT_NE(index.find("\n13.txt\tCOREL VENTURA 4.2\tWędrowiec\n"), std::string::npos) << index;
  const std::string html_index = Read(out / "html" / "index.html");
  EXPECT_NE(html_index.find("(brak pliku 10.txt na dysku)"), std::string::npos);
  EXPECT_NE(html_index.find("<a href=\"13.html\">COREL VENTURA 4.2</a>"), std::string::npos);
  for (const char* absent : {"10.html", "11.html", "12.html", "list.html"})
    EXPECT_FALSE(fs::exists(out / "html" / absent)) << absent;

  const fs::path software = out / "text" / "1 SOFTWARE";
  EXPECT_EQ(Read(software / "13.txt"), "Duże litery: a <b> & \"c\" 'd'\n");
  EXPECT_EQ(Read(software / "14.txt"), "z linku\n");
  EXPECT_TRUE(BuildsBackTo(software / "13.txt", disk_ / "13.TXT"));
  EXPECT_TRUE(BuildsBackTo(software / "14.txt", disk_ / "14.txt"));
  EXPECT_TRUE(BuildsBackTo(out / "text" / "2 ROZRYWKA" / "21.txt", disk_ / "21.txt"));
  EXPECT_EQ(fs::file_size(out / "text" / "2 ROZRYWKA" / "20.txt"), (2u << 20) + 1);
}

TEST_F(OddDiskExport, WhatWillNotConvertBackIsSaidAndStillExported) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  for (const char* warning :
       {"15.txt:1:2: control byte 1, exported as the picture the screen shows, '☺'",
        "15.txt:3:65: line of 70 characters; the reader shows the first 64",
        "15.txt:1:3: line not ended by CR LF", "15.txt:4:1: Ctrl-Z: the text ends here",
        "15.txt: the article converter would not give back", "20.txt:1:65: line of 2097152 characters",
        "20.txt:1:2097153: line not ended by CR LF"})
    EXPECT_NE(stderr_.find(warning), std::string::npos) << warning << "\n" << stderr_;
  for (const char* quiet : {" 13.txt:", " 14.txt:", " 21.txt:"})
    EXPECT_EQ(stderr_.find(quiet), std::string::npos) << quiet;
  const fs::path text = out / "text" / "1 SOFTWARE" / "15.txt";
  EXPECT_EQ(Read(text), "a☺\nb\n" + std::string(70, 'x') + "\n");
  EXPECT_FALSE(BuildsBackTo(text, disk_ / "15.txt"));
}

TEST_F(OddDiskExport, PagesAreValidEscapedAndLinkedPastMissingArticles) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  for (const char* page : {"index.html", "13.html", "14.html", "15.html", "21.html"})
    EXPECT_EQ(TidyProblems(out / "html" / page), "") << page;
  const std::string page = Read(out / "html" / "13.html");
  EXPECT_NE(page.find("a &lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;"), std::string::npos) << page;
  EXPECT_EQ(PageText(page), Words(Read(out / "text" / "1 SOFTWARE" / "13.txt")));
  EXPECT_EQ(page.find("rel=\"prev\""), std::string::npos) << "no article before it is on the disk";
  EXPECT_NE(page.find("rel=\"next\" href=\"14.html\""), std::string::npos);
}

TEST_F(OddDiskExport, AFolderOfOtherFilesIsRefusedAndLeftAsItIs) {
  const fs::path out = dir_ / "mine";
  Write("mine/notatki.txt", "moje");
  EXPECT_EQ(ExportTo(out), 1);
  EXPECT_NE(stderr_.find("did not write"), std::string::npos) << stderr_;
  EXPECT_EQ(AllBytesBelow(out), "moje\n");
  EXPECT_EQ(ExportTo(Write("plik", "x")), 1);
  EXPECT_NE(stderr_.find("not a folder"), std::string::npos) << stderr_;
}

TEST_F(OddDiskExport, AnEarlierExportIsReplacedAndTheUsersFilesStay) {
  Write("disk/60.txt", "\x48\x73\x68\r\n");  // "Ala", scrambled
  const fs::path out = dir_ / "out";
  ASSERT_EQ(ExportTo(out, std::string("--access-code=") + kTestCode + " "), 0) << stderr_;
  ASSERT_EQ(Read(out / "text" / "6 HIDDEN PART" / "60.txt"), "Ala\n");
  Write("out/notatki.txt", "moje");
  Write("out/text/6 HIDDEN PART/uwagi.txt", "moje");

  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  EXPECT_FALSE(fs::exists(out / "text" / "6 HIDDEN PART" / "60.txt"));
  EXPECT_FALSE(fs::exists(out / "html" / "60.html"));
  EXPECT_EQ(Read(out / "notatki.txt"), "moje");
  EXPECT_EQ(Read(out / "text" / "6 HIDDEN PART" / "uwagi.txt"), "moje");
  EXPECT_TRUE(fs::exists(out / "text" / "1 SOFTWARE" / "13.txt"));
}

TEST_F(OddDiskExport, LinksPutIntoAnExportAreNeverFollowed) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  const fs::path outside = Write("outside.txt", "nie ruszać");
  fs::remove(out / "text" / "index.txt");
  fs::create_symlink(outside, out / "text" / "index.txt");
  const fs::path user_folder = dir_ / "user-folder";
  Write("user-folder/13.txt", "moje");
  fs::remove_all(out / "text" / "1 SOFTWARE");
  fs::create_directory_symlink(user_folder, out / "text" / "1 SOFTWARE");

  EXPECT_EQ(ExportTo(out), 1);
  EXPECT_NE(stderr_.find("text/index.txt"), std::string::npos) << stderr_;
  EXPECT_EQ(Read(outside), "nie ruszać");
  EXPECT_EQ(AllBytesBelow(user_folder), "moje\n");
}

// OUT_FOLDER in a folder anyone may write into, taken by another user's link
// to a folder of root's: not followed.
TEST_F(OddDiskExport, AnotherUsersLinkForTheFolderIsRefused) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root, to be two users";
  const fs::path shared = dir_ / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const fs::path roots = dir_ / "roots";
  fs::create_directory(roots);
  fs::create_directory_symlink(roots, shared / "out");
  ASSERT_TRUE(GiveToAnotherUser(shared / "out"));
  EXPECT_EQ(ExportTo(shared / "out"), 1);
  EXPECT_NE(stderr_.find("\" belongs to another user (uid 4242); not followed"), std::string::npos)
      << stderr_;
  EXPECT_TRUE(fs::is_empty(roots));
}

TEST_F(OddDiskExport, AFinishedExportSaysWhereTheEditionIsInOneLine) {
  fs::create_directory(dir_ / "here");
  ASSERT_EQ(Run("cd " + Quoted(dir_ / "here") + " && " + NoSettingsFile() + " " + KW_EXPORT_TOOL + " " +
                Quoted(disk_) + " ./out/"),
            0)
      << stderr_;
  const fs::path out = fs::canonical(dir_ / "here" / "out");
  EXPECT_EQ(stdout_, "The issue is in " + (out / "html" / "index.html").string() + " and, as text, in " +
                         (out / "text").string() + "/\n");
  EXPECT_EQ(ExportTo(dir_ / "out", "--access-code=wrong "), 3);
  EXPECT_EQ(stdout_, "");
}

// Links planted where the export might put a file on its way (beside each
// of its files, at its list) are never followed: the files they lead to stay.
TEST_F(OddDiskExport, LinksAtTemporaryNamesAreNeverFollowed) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  const fs::path outside = Write("outside.txt", "nie ruszać");
  for (const char* planted : {".kwadryna-export.part", "..kwadryna-export.XXXXXX", "html/.index.html.part",
                              "html/index.html.part", "html/.13.html.XXXXXX", "text/.index.txt.tmp"})
    fs::create_symlink(outside, out / planted);
  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  EXPECT_EQ(Read(outside), "nie ruszać");
  EXPECT_NE(Read(out / "html" / "index.html").find("COREL VENTURA"), std::string::npos);
}

// An export that cannot be completed (here: a file size limit, as on a full
// disk) leaves the earlier one as it was, and none of its own files.
TEST_F(OddDiskExport, AFailedExportKeepsTheEarlierOne) {
  const fs::path out = dir_ / "out";
  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  const std::string before = AllBytesBelow(out);
  Write("disk/13.TXT", "nowa wersja\r\n");
  EXPECT_EQ(Run("trap '' XFSZ; ulimit -f 64; " + NoSettingsFile() + " " + KW_EXPORT_TOOL + " " +
                Quoted(disk_) + " " + Quoted(out)),
            1);
  EXPECT_NE(stderr_.find("stays as it was"), std::string::npos) << stderr_;
  EXPECT_EQ(AllBytesBelow(out), before);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".") &&
                 entry.path().filename() != ".kwadryna-export")
        << "left behind: " << entry.path();
}

// An export ended by a signal while it writes a large text: nothing of it
// stays (no temporaries, no new folder), an earlier export is as it was,
// and the tool ends by the signal.
TEST_F(OddDiskExport, AnExportEndedByASignalLeavesNothingOfItsOwn) {
  const fs::path earlier = dir_ / "earlier";
  ASSERT_EQ(ExportTo(earlier), 0) << stderr_;
  const std::string before = AllBytesBelow(earlier);
  fs::resize_file(disk_ / "20.txt", 200u << 20);  // seconds of work
  for (const char* signal_name : {"TERM", "INT", "HUP"}) {
    for (const fs::path& out : {dir_ / (std::string("new-") + signal_name), earlier}) {
      if (out == earlier && std::string(signal_name) != "TERM") continue;
      // A job in the background takes SIGINT as it would in a terminal.
      const std::string status = "ulimit -f 409600; " + NoSettingsFile() + " env --default-signal=INT " +
                                 KW_EXPORT_TOOL + " " + Quoted(disk_) + " " + Quoted(out) +
                                 " & p=$!; for i in $(seq 400); do "
                                 "[ -n \"$(find " +
                                 Quoted(out) +
                                 " -name '.20.txt.*' 2>/dev/null)\" ] && break; sleep 0.05; done; "
                                 "kill -" +
                                 signal_name + " $p; wait $p; echo $? >&2";
      Run(status);
      EXPECT_NE(stderr_.find(std::string("ended by SIG") + signal_name), std::string::npos) << stderr_;
      EXPECT_NE(stderr_.find("nothing replaced"), std::string::npos) << stderr_;
      const std::string code = std::to_string(128 + (std::string(signal_name) == "TERM"  ? SIGTERM
                                                     : std::string(signal_name) == "INT" ? SIGINT
                                                                                         : SIGHUP));
      EXPECT_TRUE(stderr_.ends_with("\n" + code + "\n")) << stderr_;
      if (out == earlier) {
        EXPECT_EQ(AllBytesBelow(earlier), before);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(earlier))
          EXPECT_FALSE(entry.path().filename().string().starts_with(".") &&
                       entry.path().filename() != ".kwadryna-export")
              << "left behind: " << entry.path();
      } else {
        EXPECT_FALSE(fs::exists(out)) << out;
      }
    }
  }
}

// A failed export into a new folder makes none; into an empty one, leaves it
// empty: no list of files it never wrote.
TEST_F(OddDiskExport, AFailedExportMakesNoFolderAndNoList) {
  for (const bool empty_before : {false, true}) {
    const fs::path out = dir_ / (empty_before ? "empty" : "new");
    if (empty_before) fs::create_directory(out);
    EXPECT_EQ(Run("trap '' XFSZ; ulimit -f 64; " + NoSettingsFile() + " " + KW_EXPORT_TOOL + " " +
                  Quoted(disk_) + " " + Quoted(out)),
              1);
    EXPECT_NE(stderr_.find("stays as it was"), std::string::npos) << stderr_;
    EXPECT_EQ(fs::exists(out), empty_before);
    if (empty_before) {
      EXPECT_TRUE(fs::is_empty(out));
    }
  }
}

TEST_F(OddDiskExport, LinksOutOfTheDiskAreNamedAndNotRead) {
  const fs::path out = dir_ / "out";
  setenv("KWADRYNA_TEST_SECRET", "TAJNE-SRODOWISKO", 1);
  ASSERT_EQ(ExportTo(out), 0) << stderr_;
  unsetenv("KWADRYNA_TEST_SECRET");
  for (const char* skipped : {"10.txt", "list.txt"})
    EXPECT_NE(stderr_.find(std::string(skipped) + ": a link that leads out of the disk folder; not read"),
              std::string::npos)
        << stderr_;
  EXPECT_NE(stderr_.find("12.txt: not a regular file"), std::string::npos) << stderr_;
  const std::string everything = AllBytesBelow(out);
  for (const char* secret : {"TAJNE-HASLO", "TAJNE-SRODOWISKO"})
    EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
}

// A folder without the issue's texts is no disk: nothing is written.
TEST_F(OddDiskExport, AFolderWithoutTheIssueIsRefused) {
  fs::create_directory(dir_ / "pusty");
  for (const fs::path& folder : {dir_ / "pusty", fs::path("/")}) {
    EXPECT_EQ(Export(Quoted(folder) + " " + Quoted(dir_ / "out")), 1) << folder;
    EXPECT_NE(stderr_.find("no text of the issue found"), std::string::npos) << stderr_;
    EXPECT_FALSE(fs::exists(dir_ / "out")) << folder;
  }
}

// Endless inputs end at once with a message: an access code from a device
// that never ends a line, a pipe or a link to a device at the export's list.
TEST_F(OddDiskExport, EndlessInputsEndAtOnce) {
  EXPECT_EQ(RunBounded(NoSettingsFile() + " " + KW_EXPORT_TOOL + " --access-code - " + Quoted(disk_) + " " +
                       Quoted(dir_ / "out") + " </dev/zero"),
            2);
  EXPECT_NE(stderr_.find("longer than any access code"), std::string::npos) << stderr_;
  EXPECT_FALSE(fs::exists(dir_ / "out"));

  fs::create_directory(dir_ / "pipe-out");
  mkfifo((dir_ / "pipe-out" / ".kwadryna-export").c_str(), 0644);
  fs::create_directory(dir_ / "zero-out");
  fs::create_symlink("/dev/zero", dir_ / "zero-out" / ".kwadryna-export");
  for (const char* out : {"pipe-out", "zero-out"}) {
    EXPECT_EQ(
        RunBounded(NoSettingsFile() + " " + KW_EXPORT_TOOL + " " + Quoted(disk_) + " " + Quoted(dir_ / out)),
        1)
        << out;
    EXPECT_NE(stderr_.find(".kwadryna-export: not a list this tool wrote"), std::string::npos) << stderr_;
  }
}

TEST_F(OddDiskExport, UsageHelpVersionAndBadFolders) {
  EXPECT_EQ(Export("--help"), 0);
  EXPECT_NE(stdout_.find("usage: kwadryna-export"), std::string::npos);
  EXPECT_NE(stdout_.find("--access-code -"), std::string::npos);
  EXPECT_NE(stdout_.find("--version"), std::string::npos);
  EXPECT_EQ(Export("--version"), 0);
  EXPECT_EQ(stdout_, "kwadryna-export " KWADRYNA_VERSION "\n");
  EXPECT_EQ(Export("--help >/dev/full"), 1);
  EXPECT_NE(stderr_.find("cannot write the help: No space left on device"), std::string::npos) << stderr_;
  EXPECT_EQ(Export("--version >/dev/full"), 1);
  EXPECT_NE(stderr_.find("cannot write the version: No space left on device"), std::string::npos) << stderr_;
  EXPECT_EQ(ExportTo(dir_ / "full", ">/dev/full "), 1);
  EXPECT_NE(stderr_.find("cannot say where the edition is: No space left on device"), std::string::npos)
      << stderr_;
  for (const char* bad :
       {"", "jeden", "a b c", "--bogus a b", "--access-code", "--hidden --access-code - a b"}) {
    EXPECT_EQ(Export(bad), 2) << bad;
    EXPECT_NE(stderr_.find("usage:"), std::string::npos) << bad;
  }
  EXPECT_EQ(Export("--access-code - " + Quoted(disk_) + " " + Quoted(dir_ / "out") + " </dev/null"), 2);
  EXPECT_NE(stderr_.find("no access code"), std::string::npos) << stderr_;
  const std::string long_name = (dir_ / "nie-ma").string() + "/" + std::string(5000, 'y') + "\x1b[2J";
  EXPECT_EQ(Export(Quoted(disk_) + " " + Quoted(long_name)), 1);
  EXPECT_NE(stderr_.find("…: "), std::string::npos) << "cut short: " << stderr_.substr(0, 300);
  EXPECT_EQ(stderr_.find(std::string(100, 'y')), std::string::npos) << stderr_;
  EXPECT_EQ(Export(Quoted(dir_ / "nie-ma") + " " + Quoted(dir_ / "out")), 1);
  EXPECT_NE(stderr_.find("cannot read the disk folder"), std::string::npos) << stderr_;
}

}  // namespace
