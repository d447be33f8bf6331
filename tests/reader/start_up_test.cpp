// Start-up: the resource check's text screen and its line on standard
// error, the access code, the end.
#include <filesystem>

#include "platform/code_page.h"
#include "tests/reader/reader_test.h"

namespace {

std::string Repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class FileTroubleTest : public ReaderTest, public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(FileTroubleTest, AsksForTheEditorsAndEndsOnEnterOnly) {
  std::string missing;
  for (const char* name : GetParam()) {
    RemoveFile(name);
    missing += (missing.empty() ? "" : ", ") + std::string(name);
  }
  testing::internal::CaptureStderr();
  const HeadlessRun run = Run("snap:trouble Esc a Up Left 1 snap:still Enter");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "reader: missing " + missing + " (looked for in " +
                                                        std::filesystem::canonical(disk_).string() + ")\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_FALSE(run.Has("graphics on"));
  EXPECT_FALSE(run.Has("script-spent"));  // Enter ended it, nothing before did
  EXPECT_EQ(run.Tones(), (std::vector<Tone>{{3000, 250}}));

  const std::vector<std::string> lines = TextSnap("trouble");
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      "",
      std::string(24, ' ') + "Masz male problemy z plikami.",
      std::string(20, ' ') + "Skontaktuj sie z redakcja, nasz adres",
      "",
      std::string(35, ' ') + "KWADRYNA",
      std::string(28, ' ') + "ul. Sloneczna 12 m. 5",
      std::string(26, ' ') + "99-901 Kwadrynowo Wielkie",
      "",
      std::string(7, ' ') + Repeated("═", 64),
      "",
      std::string(30, ' ') + "Nacisnij ENTER...",
  };
  for (std::size_t row = 0; row < lines.size(); ++row)
    EXPECT_EQ(lines[row], row < expected.size() ? expected[row] : "") << "row " << row + 1;
  EXPECT_EQ(TextSnap("still"), TextSnap("trouble"));
}

INSTANTIATE_TEST_SUITE_P(MissingFiles, FileTroubleTest,
                         ::testing::Values(std::vector<const char*>{"egavga.bgi"},
                                           std::vector<const char*>{"trip.chr"},
                                           std::vector<const char*>{"litt.chr"},
                                           std::vector<const char*>{"egavga.bgi", "trip.chr", "litt.chr"}));

TEST_F(ReaderTest, FontFileThatIsAFolderCountsAsMissing) {
  RemoveFile("trip.chr");
  std::filesystem::create_directory(disk_ / "trip.chr");
  const HeadlessRun run = Run("Enter");
  EXPECT_FALSE(run.Has("graphics on"));
  EXPECT_EQ(run.Tones(), (std::vector<Tone>{{3000, 250}}));
}

struct AccessCase {
  std::vector<std::string> args;
  const char* setting;  // KWADRYNA_ACCESS_CODE, or null
  bool unlocked;
};

class AccessCodeTest : public ReaderTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessCodeTest, UnlocksOnlyOnAnExactFirstParameter) {
  const AccessCase& c = GetParam();
  if (c.setting != nullptr) setenv("KWADRYNA_ACCESS_CODE", c.setting, 1);
  const HeadlessRun run = Run("snap:menu Esc", c.args);
  unsetenv("KWADRYNA_ACCESS_CODE");
  EXPECT_EQ(run.exitCode, 0);
  const Picture menu = Snap("menu");
  if (c.unlocked) {
    EXPECT_EQ(run.Tones(), (std::vector<Tone>{{3000, 100}}));
    EXPECT_EQ(TileCaptionDiff(menu, 6, "HIDDEN PART", true), 0);
  } else {
    EXPECT_TRUE(run.Tones().empty());
    EXPECT_EQ(TileCaptionDiff(menu, 6, "POMOC", true), 0);
  }
  for (const std::string& line : run.trace) {
    EXPECT_EQ(line.find("6971400"), std::string::npos) << line;
    EXPECT_EQ(line.find("tajne"), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AccessCodeTest,
    ::testing::Values(AccessCase{{}, nullptr, false}, AccessCase{{"6971400"}, nullptr, true},
                      AccessCase{{"69714000"}, nullptr, false}, AccessCase{{"697140"}, nullptr, false},
                      AccessCase{{"6971400 "}, nullptr, false}, AccessCase{{"x", "6971400"}, nullptr, false},
                      AccessCase{{"tajne"}, "tajne", true}, AccessCase{{"6971400"}, "tajne", false},
                      AccessCase{{"6971400"}, "", true}, AccessCase{{""}, "", false}));

TEST_F(ReaderTest, EscInTheMenuLeavesAnEmptyTextScreen) {
  const HeadlessRun run = Run("Esc");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Has("graphics on"));
  EXPECT_TRUE(run.Has("graphics off"));
  EXPECT_TRUE(run.Has("exit 0"));
  EXPECT_FALSE(run.Has("script-spent"));
  EXPECT_EQ(FinalText(), std::vector<std::string>(25));  // an empty screen
}

}  // namespace
