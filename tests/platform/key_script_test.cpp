#include "platform/key_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/program.h"
#include "tests/support/headless_run.h"

namespace {

// The keys of each step, "wait:N", "snap:NAME" and "text:NAME" for the others.
std::vector<std::string> Describe(const std::vector<ScriptStep>& steps) {
  std::vector<std::string> out;
  for (const ScriptStep& step : steps) {
    if (step.kind == ScriptStep::Kind::Wait) {
      out.push_back("wait:" + std::to_string(step.waitMs));
      continue;
    }
    if (step.kind == ScriptStep::Kind::Snap || step.kind == ScriptStep::Kind::Text) {
      out.push_back((step.kind == ScriptStep::Kind::Snap ? "snap:" : "text:") + step.snapName);
      continue;
    }
    if (step.kind == ScriptStep::Kind::Tap) {
      out.push_back("tap:" + std::to_string(step.tapX) + "," + std::to_string(step.tapY));
      continue;
    }
    std::string keys;
    for (const KeyStroke& key : step.keys) {
      if (!keys.empty()) keys += ' ';
      keys += key.ascii != 0 ? std::to_string(static_cast<unsigned char>(key.ascii))
                             : "0," + std::to_string(key.scan);
    }
    out.push_back(keys);
  }
  return out;
}

struct GoodScript {
  const char* script;
  std::vector<std::string> steps;
};

class GoodScripts : public testing::TestWithParam<GoodScript> {};

TEST_P(GoodScripts, ParseIntoSteps) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ParseKeyScript(GetParam().script, steps, error)) << error;
  EXPECT_EQ(Describe(steps), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    KeyScript, GoodScripts,
    testing::Values(GoodScript{"", {}}, GoodScript{"  \t ", {}},
                    GoodScript{"Enter Esc Space Tab Bksp", {"13", "27", "32", "9", "8"}},
                    GoodScript{"Up Down Left Right Home End",
                               {"0,72", "0,80", "0,75", "0,77", "0,71", "0,79"}},
                    GoodScript{"Ins Del PgUp PgDn", {"0,82", "0,83", "0,73", "0,81"}},
                    GoodScript{"F1 F10", {"0,59", "0,68"}},
                    GoodScript{"H 3 + = * }", {"72", "51", "43", "61", "42", "125"}},
                    GoodScript{"Right*3", {"0,77", "0,77", "0,77"}}, GoodScript{"**2", {"42", "42"}},
                    GoodScript{"{Right Up}", {"0,77 0,72"}}, GoodScript{"{A A*2 Enter}", {"65 65 65 13"}},
                    GoodScript{"{A B}*2", {"65 66", "65 66"}},
                    GoodScript{"wait:250 snap:menu-1_a.b Esc", {"wait:250", "snap:menu-1_a.b", "27"}},
                    GoodScript{"text:menu Right", {"text:menu", "0,77"}},
                    GoodScript{"tap:0,0 tap:639,479 tap:07,9", {"tap:0,0", "tap:639,479", "tap:7,9"}}));

struct BadScript {
  const char* script;
  const char* named;  // what the error must quote
};

class BadScripts : public testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, NameTheToken) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_FALSE(ParseKeyScript(GetParam().script, steps, error));
  EXPECT_THAT(error, testing::HasSubstr(GetParam().named));
}

INSTANTIATE_TEST_SUITE_P(
    KeyScript, BadScripts,
    testing::Values(BadScript{"Enter Foo", "\"Foo\""}, BadScript{"enter", "\"enter\""},
                    BadScript{"F11", "\"F11\""}, BadScript{"A*0", "\"A*0\""}, BadScript{"A*x", "\"A*x\""},
                    BadScript{"wait:", "\"wait:\""}, BadScript{"wait:-5", "\"wait:-5\""},
                    BadScript{"snap:../etc/passwd", "\"snap:../etc/passwd\""},
                    BadScript{"snap:a/b", "\"snap:a/b\""}, BadScript{"snap:..", "\"snap:..\""},
                    BadScript{"snap:", "\"snap:\""}, BadScript{"text:../x", "\"text:../x\""},
                    BadScript{"text:", "\"text:\""}, BadScript{"tap:640,0", "\"tap:640,0\""},
                    BadScript{"tap:0,480", "\"tap:0,480\""}, BadScript{"tap:5", "\"tap:5\""},
                    BadScript{"tap:5,", "\"tap:5,\""}, BadScript{"tap:-1,2", "\"tap:-1,2\""},
                    BadScript{"tap:1,2,3", "\"tap:1,2,3\""}, BadScript{"{A Nope}", "\"Nope\""},
                    BadScript{"{}", "\"{}\""}, BadScript{"{A B", "{A B"}, BadScript{"{A}x", "\"{A}x\""},
                    BadScript{"A*100000 B*100000 {C*100000}*8 D", "\"D\""},
                    BadScript{"{A*1000}*100000", "\"{A*1000}*100000\""}));

TEST(KeyScript, EveryKeyATokenNamesIsNamedBackByIt) {
  std::vector<ScriptStep> steps;
  std::string error;
  const char* tokens[] = {"Enter", "Esc",  "Space", "Tab", "Bksp", "Up",   "Down", "Left",
                          "Right", "Home", "End",   "Ins", "Del",  "PgUp", "PgDn", "F1",
                          "F10",   "a",    "Z",     "0",   "+",    "*",    "}"};
  for (const char* token : tokens) {
    ASSERT_TRUE(ParseKeyScript(token, steps, error)) << token;
    std::string named;
    ASSERT_TRUE(KeyToken(steps.at(0).keys.at(0), named)) << token;
    EXPECT_EQ(named, token);
  }
  std::string named;
  for (const KeyStroke key : {KeyStroke{'{', 0}, KeyStroke{'\x86', 0}, KeyStroke{3, 0}, KeyStroke{0, 0x99}})
    EXPECT_FALSE(KeyToken(key, named)) << static_cast<int>(key.ascii) << "," << static_cast<int>(key.scan);
}

TEST(KeyScript, AHugeTokenIsQuotedShortWithControlBytesEscaped) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_FALSE(ParseKeyScript("Enter x\x01\x1b[2J" + std::string(130'000, 'y'), steps, error));
  EXPECT_LT(error.size(), 120u);
  EXPECT_THAT(error, testing::HasSubstr("\"x\\x01\\x1b[2Jyyy"));
  EXPECT_THAT(error, testing::EndsWith("y…\""));
}

bool g_body_ran = false;
void MarkRan() {
  g_body_ran = true;
}
int RunMarker(int argc, const char* const* argv) {
  return RunProgram("marker", argc, argv, MarkRan);
}

TEST(KeyScriptRun, BadTokenEndsWithCode2BeforeTheProgramRuns) {
  g_body_ran = false;
  HeadlessOptions options;
  options.keys = "Enter Bogus";
  testing::internal::CaptureStderr();
  const HeadlessRun run = RunHeadless(RunMarker, "marker", options);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_FALSE(g_body_ran);
  EXPECT_THAT(message, testing::HasSubstr("\"Bogus\""));
  EXPECT_THAT(message, testing::StartsWith("marker: "));
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
}

}  // namespace
