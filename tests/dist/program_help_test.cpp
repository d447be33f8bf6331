// --help and --version, answered before a program looks at its command line.
#include "platform/program_help.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/dos.h"
#include "platform/program.h"
#include "tests/support/headless_run.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr ProgramHelp kTestHelp = {
    "[THING]",
    "A program that remembers its first parameter.",
    "  Esc                       the end\n",
    "  KWADRYNA_TEST_OWN=1       a setting of its own\n",
    "test-program(6)",
};

std::string g_first_parameter;

void RememberFirstParameter() {
  g_first_parameter = std::string(ParamStr(1).View());
}

int RunHelpedProgram(int argc, const char* const* argv) {
  SetProgramHelp(kTestHelp);
  return RunProgram("Helped", argc, argv, RememberFirstParameter);
}

int RunPlainProgram(int argc, const char* const* argv) {
  return RunProgram("Plain", argc, argv, RememberFirstParameter);
}

struct Answered {
  HeadlessRun run;
  std::string out;
};

Answered RunAsked(ProgramFunction program, std::vector<std::string> args, const std::string& keys = "") {
  g_first_parameter = "(not run)";
  HeadlessOptions options;
  options.args = std::move(args);
  options.keys = keys;
  testing::internal::CaptureStdout();
  Answered answered{RunHeadless(program, "helped", options), ""};
  answered.out = testing::internal::GetCapturedStdout();
  return answered;
}

TEST(ProgramHelp, VersionIsNameAndVersionAndTheProgramDoesNotRun) {
  const Answered answered = RunAsked(RunHelpedProgram, {"--version"});
  EXPECT_EQ(answered.run.exitCode, 0);
  EXPECT_EQ(answered.out, "helped " KWADRYNA_VERSION "\n");
  EXPECT_EQ(g_first_parameter, "(not run)");
  EXPECT_TRUE(answered.run.trace.empty());
}

TEST(ProgramHelp, HelpNamesTheCommandLineKeysAndSettings) {
  const Answered answered = RunAsked(RunHelpedProgram, {"--help", "more"});
  EXPECT_EQ(answered.run.exitCode, 0);
  EXPECT_THAT(answered.out, testing::StartsWith("Usage: helped [THING]\n       helped --help | --version\n"));
  for (const char* part : {"A program that remembers", "  Esc ", "Alt+Enter", "F12", "KWADRYNA_TEST_OWN=1",
                           "KWADRYNA_VIDEO=headless", "KWADRYNA_KEYS=", "KWADRYNA_SCALE=", "test-program(6)"})
    EXPECT_THAT(answered.out, HasSubstr(part));
  EXPECT_EQ(g_first_parameter, "(not run)");
}

TEST(ProgramHelp, IsAnsweredWhateverTheSettingsSay) {
  EXPECT_EQ(RunAsked(RunHelpedProgram, {"1234"}, "NoSuchKey").run.exitCode, 2);
  const Answered answered = RunAsked(RunHelpedProgram, {"--help"}, "NoSuchKey");
  EXPECT_EQ(answered.run.exitCode, 0);
  EXPECT_THAT(answered.out, HasSubstr("Usage: helped"));
}

TEST(ProgramHelp, OtherParametersAreTheProgramsOwn) {
  for (const char* first : {"1234", "list.txt", "-h", "--helpful", "-", ""}) {
    const Answered answered = RunAsked(RunHelpedProgram, {first, "--help"});
    EXPECT_EQ(answered.run.exitCode, 0) << first;
    EXPECT_EQ(answered.out, "") << first;
    EXPECT_EQ(g_first_parameter, first);
  }
}

TEST(ProgramHelp, AProgramsHelpServesOneRunOnly) {
  RunAsked(RunHelpedProgram, {"1234"});
  const Answered answered = RunAsked(RunPlainProgram, {"--help"});
  EXPECT_EQ(answered.run.exitCode, 0);
  EXPECT_THAT(answered.out, testing::StartsWith("Usage: helped\n"));
  EXPECT_THAT(answered.out, Not(HasSubstr("[THING]")));
  EXPECT_THAT(answered.out, HasSubstr("KWADRYNA_VIDEO=headless"));
}

}  // namespace
