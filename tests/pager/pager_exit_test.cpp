// The text screens: the exit banner, and the file-trouble screen when a
// resource file is missing; the exit code and the line on standard error
// when a file is not there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/pager/kartolist_test.h"

namespace {

std::string Repeat(std::string_view piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

std::vector<std::string> ExpectedBanner() {
  std::vector<std::string> rows(25);
  rows[0] = "┌" + Repeat("─", 22) + "┬" + Repeat("─", 32) + "┬" + Repeat("─", 22) + "┐";
  rows[1] = "│ Kartolister KWADRYNA │  Code by Rex of BitMarmot '94  │  (C) 1994 BitMarmot  │";
  rows[2] = "└" + Repeat("─", 22) + "┴" + Repeat("─", 32) + "┴" + Repeat("─", 22) + "┘";
  rows[3] = "│" + std::string(78, ' ') + "│";
  rows[4] = "│" + std::string(28, ' ') + "READ KWADRYNA MAGAZINE" + std::string(28, ' ') + "│";
  rows[5] = rows[3];
  rows[6] = "└" + Repeat("─", 78) + "┘";
  rows[23] = std::string(26, ' ') + "Press any key to continue";
  return rows;
}

TEST_F(KartolistRun, EscShowsTheBannerAndWaits) {
  WriteFile("list.txt", NumberedLines(0, 40));
  const HeadlessRun run = Run("Right Esc");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Speaker().size(), 2u) << "the right arrow's tone only, none for Esc";
  EXPECT_TRUE(run.Has("script-spent")) << "the banner waits for a key";
  EXPECT_EQ(FinalText(), ExpectedBanner());
}

TEST_F(KartolistRun, AKeyEndsTheBannerWithAnEmptyScreen) {
  WriteFile("list.txt", "");
  const HeadlessRun run = Run("Esc snap:banner Space");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.Has("script-spent"));
  EXPECT_EQ(TextSnap("banner"), ExpectedBanner());
  EXPECT_EQ(FinalText(), std::vector<std::string>(25));
}

std::vector<std::string> ExpectedFileTrouble() {
  std::vector<std::string> rows(25);
  rows[4] = std::string(24, ' ') + "Masz male problemy z plikami.";
  rows[5] = std::string(20, ' ') + "Skontaktuj sie z redakcja, nasz adres";
  rows[7] = std::string(35, ' ') + "KWADRYNA";
  rows[8] = std::string(28, ' ') + "ul. Sloneczna 12 m. 5";
  rows[9] = std::string(26, ' ') + "99-901 Kwadrynowo Wielkie";
  rows[11] = std::string(7, ' ') + Repeat("═", 64);
  rows[13] = std::string(30, ' ') + "Nacisnij ENTER...";
  return rows;
}

TEST_F(KartolistRun, MissingResourceShowsFileTrouble) {
  for (const char* missing : {"egavga.bgi", "trip.chr", "litt.chr"}) {
    SCOPED_TRACE(missing);
    const std::filesystem::path kept = disk_ / "kept";
    std::filesystem::rename(disk_ / missing, kept);
    testing::internal::CaptureStderr();
    const HeadlessRun run = Run("Esc a Left Down snap:waiting Enter", {"list.txt"});
    std::filesystem::rename(kept, disk_ / missing);

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kartolist: missing " + std::string(missing) +
                                                          " (looked for in " +
                                                          std::filesystem::canonical(disk_).string() + ")\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(run.Has("graphics on"));
    EXPECT_FALSE(run.Has("script-spent")) << "Enter ended it";
    EXPECT_EQ(TextSnap("waiting"), ExpectedFileTrouble());
    const std::vector<SpeakerEvent> speaker = run.Speaker();
    ASSERT_EQ(speaker.size(), 2u);
    EXPECT_EQ(speaker[0].event, "tone 3000");
    EXPECT_EQ(speaker[1].event, "silence");
    EXPECT_EQ(speaker[1].ms - speaker[0].ms, 250);
  }
}

TEST_F(KartolistRun, FileTroubleWaitsForEnterOnly) {
  std::filesystem::remove(disk_ / "trip.chr");
  std::filesystem::create_directory(disk_ / "trip.chr");  // a folder is not the font
  testing::internal::CaptureStderr();
  const HeadlessRun run = Run("Esc Space x Right F1");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Kartolist: missing trip.chr"), std::string::npos);
  EXPECT_EQ(run.exitCode, 2) << "ended without Enter, still for want of the file";
  EXPECT_TRUE(run.Has("script-spent")) << "still waiting for Enter";
  EXPECT_EQ(FinalText(), ExpectedFileTrouble());
}

struct AbsentCase {
  const char* what;
  std::string name;  // the first parameter
  std::string said;  // after "Kartolist: missing "
};

// The page that says so and the banner stay as they are; then the line on
// standard error and exit code 2, "file not found".
TEST_F(KartolistRun, AFileThatIsNotThereEndsWith2AfterTheBanner) {
  std::filesystem::create_directory(disk_ / "notes");
  ASSERT_EQ(mkfifo((disk_ / "pipe.txt").c_str(), 0600), 0);
  const std::string here = " (looked for in " + std::filesystem::canonical(disk_).string() + ")";
  const AbsentCase cases[] = {
      {"no such file", "notes.doc", "notes.doc" + here},
      {"a folder", "notes", "notes" + here},
      {"a pipe", "pipe.txt", "pipe.txt" + here},
      {"a device by its full path", "/dev/null", "/dev/null"},
      {"a name that would steer the terminal", "\x1b[2J.txt", "\\x1b[2J.txt" + here},
  };
  for (const AbsentCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    const HeadlessRun run = Run("snap:absent Esc snap:leaving Space", {c.name});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kartolist: missing " + c.said + "\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.Has("exit 2"));
    EXPECT_FALSE(run.Has("script-spent"));
    EXPECT_EQ(TextSnap("leaving"), ExpectedBanner());
  }
  // Ended before a key answered the banner, or on the page: the same end.
  for (const char* keys : {"Esc", ""}) {
    SCOPED_TRACE(keys);
    testing::internal::CaptureStderr();
    const HeadlessRun run = Run(keys, {"notes.doc"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kartolist: missing notes.doc" + here + "\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.Has("script-spent"));
  }
  WriteFile("notes.doc", "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run("Esc Space", {"notes.doc"}).exitCode, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
