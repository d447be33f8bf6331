/*
 * Runs ReadSettings on the process's real environment and on a settings file in a temporary
 * folder, and checks the values it returns and the warnings it hands back. A test first sets
 * variables or writes the file, then calls the fixture's Read. The environment is shared by the
 * whole process, so the fixture clears it on both sides of each test. Wrong values, wrong lines
 * and unreadable files are expected to cost a warning and leave the default, not to raise an
 * error. The last test runs a whole program to see such a warning reach standard error.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/program.h"
#include "tests/support/headless_run.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A setting read by these tests but not listed here would leak in from the shell that started
// them, or from one test into the next.
constexpr const char* kNames[] = {"KWADRYNA_VIDEO",       "KWADRYNA_SCALE",    "KWADRYNA_FULLSCREEN",
                                  "KWADRYNA_SOUND",       "KWADRYNA_SNAPDIR",  "KWADRYNA_SCREENSHOTS",
                                  "KWADRYNA_ACCESS_CODE", "KWADRYNA_SNAPSHOT", "KWADRYNA_TRACE",
                                  "KWADRYNA_START",       "KWADRYNA_SPEECH"};

// Each test with no settings of its own in the environment and a settings
// folder of its own.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) unsetenv(name);
    config_ = MakeTempFolder("kw-config");
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    // The settings file is looked for in this folder, and an output stream creates no folders, so
    // WriteSettingsFile needs it to be there already.
    fs::create_directory(config_ / "kwadryna");
  }
  void TearDown() override {
    for (const char* name : kNames) unsetenv(name);
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(config_);
  }
  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // Read opens it. A second call replaces the whole file.
  void WriteSettingsFile(const std::string& text) const { std::ofstream(SettingsFile()) << text; }
  fs::path SettingsFile() const { return config_ / "kwadryna" / "settings"; }
  // ReadSettings has to begin the list of warnings afresh on each call: tests that read more than
  // once count the last call's lines only.
  Settings Read() {
    std::string error;
    const Settings settings = ReadSettings(warnings_, error);
    EXPECT_EQ(error, "");
    return settings;
  }

  fs::path config_;
  std::vector<std::string> warnings_;
};

struct BadValue {
  const char* name;
  const char* value;
  const char* said;  // part of the one line said about it
};

// Takes over the set-up of SettingsTest, so the value of the row is the only setting in force.
class BadSettingTest : public SettingsTest, public testing::WithParamInterface<BadValue> {};

TEST_P(BadSettingTest, IsSaidOnceAndTheDefaultUsed) {
  const BadValue& bad = GetParam();
  setenv(bad.name, bad.value, 1);
  const Settings settings = Read();
  // The expected values come from a fresh Settings, so a changed default for these three needs no
  // change here.
  const Settings defaults;
  EXPECT_EQ(settings.scale, defaults.scale);
  EXPECT_EQ(settings.fullscreen, defaults.fullscreen);
  EXPECT_EQ(settings.sound, defaults.sound);
  EXPECT_EQ(settings.speech, SpeechSetting::Desktop);
  EXPECT_TRUE(settings.startKeys.empty());
  // An ASSERT, since the lines below index the first warning.
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_THAT(warnings_[0], HasSubstr(bad.name));
  EXPECT_THAT(warnings_[0], HasSubstr(bad.said));
  EXPECT_THAT(warnings_[0], HasSubstr("default"));
}

// A scale runs from 1 to 8, so 0 and 20 are refused, and the value of twenty nines does not fit in
// 64 bits and must not wrap into the range. The escape sequence must come back escaped, or the
// terminal showing the warning would obey it. A start script with one step that is no key is
// dropped whole, its good keys included.
INSTANTIATE_TEST_SUITE_P(
    Values, BadSettingTest,
    testing::Values(BadValue{"KWADRYNA_SCALE", "abc", "\"abc\""}, BadValue{"KWADRYNA_SCALE", "-2", "\"-2\""},
                    BadValue{"KWADRYNA_SCALE", "20", "\"20\""}, BadValue{"KWADRYNA_SCALE", "0", "\"0\""},
                    BadValue{"KWADRYNA_SCALE", "99999999999999999999", "\"99999999999999999999\""},
                    BadValue{"KWADRYNA_FULLSCREEN", "yes", "\"yes\""},
                    BadValue{"KWADRYNA_SOUND", "off", "\"off\""},
                    BadValue{"KWADRYNA_SOUND", "\x1b[2J", "\"\\x1b[2J\""},
                    BadValue{"KWADRYNA_SPEECH", "yes", "\"yes\""},
                    BadValue{"KWADRYNA_START", "1 Enter snap:x", "only keys"},
                    BadValue{"KWADRYNA_START", "wait:5", "only keys"},
                    BadValue{"KWADRYNA_START", "Down*65", "more than 64 keys"},
                    BadValue{"KWADRYNA_START", "Foo", "\"Foo\""}));

TEST_F(SettingsTest, GoodValuesAreTaken) {
  setenv("KWADRYNA_SCALE", "2", 1);
  setenv("KWADRYNA_FULLSCREEN", "1", 1);
  setenv("KWADRYNA_SOUND", "0", 1);
  setenv("KWADRYNA_SPEECH", "1", 1);
  // The group in braces counts as one entry: 2, the group and Enter twice make 4.
  setenv("KWADRYNA_START", "2 {Down Down} Enter*2", 1);
  const Settings settings = Read();
  EXPECT_EQ(settings.speech, SpeechSetting::On);
  EXPECT_EQ(settings.startKeys.size(), 4u);
  EXPECT_EQ(settings.scale, 2);
  EXPECT_FALSE(settings.wholeScalesOnly);
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_FALSE(settings.sound);
  EXPECT_THAT(warnings_, IsEmpty());
}

TEST_F(SettingsTest, SpeechIsTheDesktopsChoiceUnlessSetOnOrOff) {
  EXPECT_EQ(Read().speech, SpeechSetting::Desktop);
  setenv("KWADRYNA_SPEECH", "0", 1);
  EXPECT_EQ(Read().speech, SpeechSetting::Off);
  WriteSettingsFile("KWADRYNA_SPEECH=1\n");
  // The variable still holds 0 and would win over the file, so it has to go before the file's 1
  // can count.
  unsetenv("KWADRYNA_SPEECH");
  EXPECT_EQ(Read().speech, SpeechSetting::On);
  EXPECT_THAT(warnings_, IsEmpty());
}

TEST_F(SettingsTest, IntegerScaleKeepsTheDefaultSizeWithWholeScalesOnly) {
  setenv("KWADRYNA_SCALE", "integer", 1);
  const Settings settings = Read();
  // 0 is also the scale when nothing is set, so the word changes wholeScalesOnly alone.
  EXPECT_EQ(settings.scale, 0);
  EXPECT_TRUE(settings.wholeScalesOnly);
  EXPECT_THAT(warnings_, IsEmpty());
}

TEST_F(SettingsTest, ALongValueIsQuotedShort) {
  setenv("KWADRYNA_SCALE", std::string(100000, '7').c_str(), 1);
  Read();
  ASSERT_EQ(warnings_.size(), 1u);
  // The size is in bytes: 60 digits, two quotation marks and the three bytes of the ellipsis make
  // 65, which leaves ample room for the name and the reason.
  EXPECT_LT(warnings_[0].size(), 200u);
  EXPECT_THAT(warnings_[0], HasSubstr("\"" + std::string(60, '7') + "…\""));
}

TEST_F(SettingsTest, TheFileFillsInAndTheEnvironmentWins) {
  // The lines try a comment, an empty line, spaces around the equals sign, a carriage return
  // before the line feed, and a space inside a value, which is kept.
  WriteSettingsFile(
      "# my settings\n"
      "\n"
      "KWADRYNA_SCALE = 2\n"
      "KWADRYNA_SOUND=0\r\n"
      "KWADRYNA_SNAPDIR=/tmp/my snaps\n"
      "KWADRYNA_ACCESS_CODE=from-the-file\n");
  setenv("KWADRYNA_SCALE", "3", 1);
  const Settings settings = Read();
  EXPECT_EQ(settings.scale, 3);
  EXPECT_FALSE(settings.sound);
  EXPECT_EQ(settings.snapDir, "/tmp/my snaps");
  EXPECT_STREQ(ProgramSetting("KWADRYNA_ACCESS_CODE"), "from-the-file");
  // Set after Read and seen without another one, so ProgramSetting must look at the environment
  // when asked, not at a copy taken earlier.
  setenv("KWADRYNA_ACCESS_CODE", "from-the-environment", 1);
  EXPECT_STREQ(ProgramSetting("KWADRYNA_ACCESS_CODE"), "from-the-environment");
  EXPECT_THAT(warnings_, IsEmpty());
}

TEST_F(SettingsTest, WrongLinesOfTheFileAreSaidWithTheirLine) {
  WriteSettingsFile("KWADRYNA_SOUND=0\nscale 2\nKWADRYNA_SCALE=big\n");
  const Settings settings = Read();
  EXPECT_FALSE(settings.sound);
  EXPECT_EQ(settings.scale, 0);
  ASSERT_EQ(warnings_.size(), 2u);
  EXPECT_THAT(warnings_[0], HasSubstr("line 2: \"scale 2\""));
  EXPECT_THAT(warnings_[1], HasSubstr("KWADRYNA_SCALE=\"big\""));
}

TEST_F(SettingsTest, AnUnknownNameInTheFileIsSaidOnce) {
  WriteSettingsFile("KWADRYNA_NOPE=1\nKWADRYNA_SOUND=0\nKWADRYNA_NOPE=2\nKWADRYNA_SCALLE=2\n");
  const Settings settings = Read();
  EXPECT_FALSE(settings.sound);
  EXPECT_EQ(ProgramSetting("KWADRYNA_NOPE"), nullptr);
  ASSERT_EQ(warnings_.size(), 2u);
  EXPECT_THAT(warnings_[0], HasSubstr("line 1: KWADRYNA_NOPE is no setting of these programs; ignored"));
  EXPECT_THAT(warnings_[1], HasSubstr("line 4: KWADRYNA_SCALLE is no setting"));

  std::string many;
  // The names all differ, so none is passed over as a repeat: three are said, and the fourth
  // warning counts the other 7.
  for (int i = 0; i < 10; ++i) many += "KWADRYNA_NOPE_" + std::to_string(i) + "=1\n";
  WriteSettingsFile(many);
  Read();
  ASSERT_EQ(warnings_.size(), 4u) << "the first few said, the rest counted";
  EXPECT_THAT(warnings_[3], HasSubstr(": 7 more lines like these, ignored"));
}

TEST_F(SettingsTest, ASettingsFileThatIsNoFileIsSkippedWithoutWaiting) {
  // Opening a FIFO for reading waits for a writer, and none ever comes here, so a plain open would
  // hang the test instead of failing it.
  mkfifo(SettingsFile().c_str(), 0666);
  const Settings settings = Read();
  EXPECT_EQ(settings.scale, 0);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_THAT(warnings_[0], HasSubstr("not a regular file"));
}

// A file that is there but cannot be read is said in one line, not ignored.
TEST_F(SettingsTest, ASettingsFileThatCannotBeReadIsSaid) {
  const struct {
    const char* what;
    void (*make)(const fs::path& file, const fs::path& config);
    const char* said;
  } cases[] = {
      {"a link loop", [](const fs::path& file, const fs::path&) { fs::create_symlink(file, file); },
       "Too many levels of symbolic links"},
      {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
       "a folder, not a file"},
      {"XDG_CONFIG_HOME a file",
       [](const fs::path&, const fs::path& config) {
         // A regular file now stands where a folder is expected, so the path to the settings
         // cannot be followed at all.
         std::ofstream(config / "plik") << "x";
         setenv("XDG_CONFIG_HOME", (config / "plik").c_str(), 1);
       },
       "Not a directory"},
      {"no permission",
       [](const fs::path& file, const fs::path&) {
         std::ofstream(file) << "KWADRYNA_SOUND=0\n";
         fs::permissions(file, fs::perms::none);
       },
       geteuid() == 0 ? nullptr : "Permission denied"},
  };
  for (const auto& c : cases) {
    if (c.said == nullptr) continue;  // root reads a file of any mode
    // Each case puts something else at the same path, and creating the link or the folder would
    // fail if the last one were still there. A link is removed itself, not followed.
    fs::remove_all(SettingsFile());
    c.make(SettingsFile(), config_);
    Read();
    ASSERT_EQ(warnings_.size(), 1u) << c.what;
    EXPECT_THAT(warnings_[0], HasSubstr("skipped: " + std::string(c.said))) << c.what;
    // Undoes the case that pointed the variable at a file. The next case makes its file under
    // config_, where it would otherwise not be looked for.
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
  }
}

TEST_F(SettingsTest, ManyBadLinesAreSaidAsTheFirstFewAndACount) {
  std::string text = "KWADRYNA_SOUND=0\nKWADRYNA_SNAPDIR=/tmp/a";
  // Added as a character of its own, because a NUL inside the literal would end the text there.
  text += '\0';
  text += "b\n";
  for (int i = 0; i < 40; ++i) text += "zła linia\n";
  WriteSettingsFile(text);
  const Settings settings = Read();
  EXPECT_FALSE(settings.sound);
  EXPECT_EQ(settings.snapDir, "snapshots") << "a value cut at its NUL is not taken";
  ASSERT_EQ(warnings_.size(), 4u);
  EXPECT_THAT(warnings_[0], HasSubstr("line 2: \"KWADRYNA_SNAPDIR=/tmp/a"));
  EXPECT_THAT(warnings_[0], HasSubstr("holds a NUL byte; ignored"));
  EXPECT_THAT(warnings_[2], HasSubstr("line 4: \"zła linia\" is not KWADRYNA_NAME=value"));
  // There are 41 bad lines, the one with the NUL and 40 without an equals sign; three are said,
  // which leaves 38.
  EXPECT_THAT(warnings_[3], HasSubstr(": 38 more lines like these, ignored"));
}

// A settings file that is a link to some other file: its lines are not
// shown, which would put a file the user cannot read on their screen.
TEST_F(SettingsTest, ALinkedFilesLinesAreNeverShown) {
  const fs::path other = config_ / "other-file";
  std::ofstream(other) << "root:$6$sekret:19000:0:99999:7:::\nKWADRYNA_SOUND=0\n";
  fs::create_symlink(other, SettingsFile());
  const Settings settings = Read();
  EXPECT_FALSE(settings.sound) << "its settings still count";
  ASSERT_EQ(warnings_.size(), 1u);
  // The number still lets the user find the line, while "the line" stands where a plain file's
  // text would be quoted.
  EXPECT_THAT(warnings_[0], HasSubstr("line 1: the line is not KWADRYNA_NAME=value"));
  EXPECT_THAT(warnings_[0], testing::Not(HasSubstr("sekret")));
}

TEST_F(SettingsTest, DefaultsWithNoFile) {
  // Takes away the folder as well as the file: settings that are simply absent are no reason for a
  // warning.
  fs::remove_all(config_ / "kwadryna");
  const Settings settings = Read();
  EXPECT_EQ(settings.snapDir, "snapshots");
  EXPECT_EQ(settings.screenshotDir, "");
  EXPECT_THAT(warnings_, IsEmpty());
}

// An empty body, so the trace of the run holds its exit and no other event.
void Nothing() {}
int RunNothing(int argc, const char* const* argv) {
  return RunProgram("nothing", argc, argv, Nothing);
}

TEST_F(SettingsTest, ARunSaysAWrongSettingAndGoesOn) {
  setenv("KWADRYNA_SCALE", "-2", 1);
  testing::internal::CaptureStderr();
  const HeadlessRun run = RunHeadless(RunNothing, "nothing", {});
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(TraceEvents(run), ElementsAre("exit 0"));
  // Compared whole, so the warning must come once, with the program's name before it, and nothing
  // else may reach standard error.
  EXPECT_EQ(said, "nothing: KWADRYNA_SCALE=\"-2\" is not a whole number from 1 to 8; the default is used\n");
}

}  // namespace
