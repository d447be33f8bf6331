// The window speaks for screen-reader users, heard by a speech server of the
// test's own: each screen's announcement as the program waits on it, the
// reading key the whole screen in Polish, a key the program reads and the
// stop key interrupting either, a text screen said as it waits; with no
// server, or one that never answers, the run goes on as ever and one line
// says why it is silent.
#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "issue/issue_settings.h"
#include "pager/run_kartolist.h"
#include "platform/code_page.h"
#include "platform/program.h"
#include "platform/window/speech/speech.h"
#include "reader/run_reader.h"
#include "tests/support/headless_run.h"
#include "tests/support/said_entry.h"
#include "tests/support/test_disks.h"
#include "tests/window/shown_picture.h"
#include "tests/window/ssip_server.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"
#include "tools/export/issue_finder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class WindowSpeechTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    setenv("KWADRYNA_SOUND", "0", 1);
    setenv("KWADRYNA_SPEECH", "1", 1);
    setenv("SPEECHD_CMD", "/bin/false", 1);  // never a real server started
    server_ = StartSsipServer(answering_);
    ASSERT_FALSE(server_.address.empty());
    setenv("SPEECHD_ADDRESS", server_.address.c_str(), 1);
    disk_ = CopyOfBuiltDisk("kw-speech-disk");
  }
  void TearDown() override {
    StopSsipServer(server_);
    for (const char* name : {"KWADRYNA_SPEECH", "SPEECHD_CMD", "SPEECHD_ADDRESS"}) unsetenv(name);
    if (!disk_.empty()) fs::remove_all(disk_);
  }

  // Runs the reader while `user` acts on its window, found by the title it
  // has while it says speech began; the user ends once the title is the
  // window's own again.
  int RunReaderWhile(const std::function<void(unsigned long window)>& user) {
    const char* argv[] = {"reader"};
    return RunWhileUserActs(RunReader, 1, argv, disk_, "KWADRYNA", [&] {
      const unsigned long window = WaitForWindowTitled(std::string("KWADRYNA - ") + kSpeechNotice, 20'000);
      noticed_ = window != 0;
      if (window != 0) user(window);
      WaitForWindowTitled("KWADRYNA", 20'000);
    });
  }

  // Presses the reading key until the screen is said with `part` in it; where
  // that SPEAK is in what was heard, -1 if never.
  int ReadUntilSaid(unsigned long window, const std::string& part, int from = 0) {
    for (int tries = 0; tries < 20; ++tries) {
      TypeInto(window, "F11");
      const auto heard = WaitUntilHeard(
          server_, [&](const auto& heard) { return SpeakSaying(heard, part, from) >= 0; }, 1s);
      if (const int said = SpeakSaying(heard, part, from); said >= 0) return said;
    }
    return -1;
  }

  // Waits until a SPEAK at or after `from` says `part`; where it is, -1 if never.
  int WaitToHear(const std::string& part, int from) {
    return SpeakSaying(
        WaitUntilHeard(server_, [&](const auto& heard) { return SpeakSaying(heard, part, from) >= 0; }), part,
        from);
  }

  bool answering_ = true;
  SsipServer server_;
  std::string disk_;
  bool noticed_ = false;
};

// Start, Left, 1, Enter, Right: each screen says what changed as the program
// waits on it, and a key typed while the article's title is said stops it
// before the page it turns to is said.
TEST_F(WindowSpeechTest, EachStepSaysWhatChanged) {
  const std::string article = SaidEntry(1, 0);
  int opened = -1;
  const int code = RunReaderWhile([&](unsigned long window) {
    int at = WaitToHear("KWADRYNA. POMOC, ", 0);
    TypeInto(window, "Left");
    at = WaitToHear("POZDROWIENIA", at + 1);
    TypeInto(window, "1");
    at = WaitToHear("SOFTWARE. ", at + 1);
    TypeInto(window, "Return");
    opened = WaitToHear(article + ". strona 1 z ", at + 1);
    TypeInto(window, "Right");
    WaitToHear("strona 2 z ", opened + 1);
  });
  EXPECT_EQ(code, 0);
  const std::vector<SsipHeard> heard = Heard(server_);
  std::vector<std::string> said;
  for (const SsipHeard& command : heard)
    if (command.command == "SPEAK") said.push_back(command.text);
  ASSERT_EQ(said.size(), 5u) << testing::PrintToString(said);
  EXPECT_EQ(said[0], "KWADRYNA. POMOC, " + code_page::MazoviaToUtf8(issue::kCoderHandle));
  EXPECT_EQ(said[1], "POZDROWIENIA, ZESPÓŁ REDAKCYJNY");
  EXPECT_EQ(said[2], "SOFTWARE. " + article);
  ASSERT_THAT(said[3], StartsWith(article + ". strona 1 z "));
  const std::string pages = said[3].substr(said[3].rfind(' ') + 1);
  EXPECT_EQ(said[4], "strona 2 z " + pages);
  // Right stops the article's title first.
  ASSERT_GE(opened, 0);
  EXPECT_EQ(CommandStarting(heard, "CANCEL", opened + 1), opened + 1);
}

// The screens the start keys go through are never shown: the one they open
// is said whole, its title with its page.
TEST_F(WindowSpeechTest, StartKeysSayTheScreenTheyOpenWhole) {
  setenv("KWADRYNA_START", "1 Enter Right", 1);
  const int code = RunReaderWhile([&](unsigned long) { WaitToHear("strona 2 z ", 0); });
  unsetenv("KWADRYNA_START");
  EXPECT_EQ(code, 0);
  const std::vector<SsipHeard> heard = Heard(server_);
  const auto first =
      std::find_if(heard.begin(), heard.end(), [](const SsipHeard& c) { return c.command == "SPEAK"; });
  ASSERT_NE(first, heard.end());
  EXPECT_THAT(first->text, StartsWith(SaidEntry(1, 0) + ". strona 2 z "));
}

TEST_F(WindowSpeechTest, TheReadingKeySaysTheScreenAndKeysInterruptIt) {
  int menu = -1;
  int after_left = -1;
  int moved = -1;
  int after_stop = -1;
  const int code = RunReaderWhile([&](unsigned long window) {
    // The menu's announcement first, so that nothing interrupts the reading.
    menu = ReadUntilSaid(window, "POMOC, Rex, zaznaczone", WaitToHear("KWADRYNA. POMOC", 0) + 1);
    TypeInto(window, "Left");
    after_left = CommandStarting(
        WaitUntilHeard(server_,
                       [&](const auto& heard) { return CommandStarting(heard, "CANCEL", menu + 1) >= 0; }),
        "CANCEL", menu + 1);
    moved = ReadUntilSaid(window, "POZDROWIENIA, ZESPÓŁ REDAKCYJNY, zaznaczone",
                          WaitToHear("POZDROWIENIA", menu + 1) + 1);
    TypeInto(window, "Control_L");
    after_stop = CommandStarting(
        WaitUntilHeard(server_,
                       [&](const auto& heard) { return CommandStarting(heard, "CANCEL", moved + 1) >= 0; }),
        "CANCEL", moved + 1);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(noticed_) << "the title says speech is on and its keys";
  const auto heard = Heard(server_);
  ASSERT_GE(menu, 0);
  const std::string& said = heard[static_cast<std::size_t>(menu)].text;
  // The tiles first, then the masthead, as the screen is read.
  EXPECT_THAT(said, StartsWith("SOFTWARE, T.Wrona\n"));
  EXPECT_THAT(said, HasSubstr("\nKWADRYNA\n"));
  const int language = CommandStarting(heard, "SET self LANGUAGE pl");
  EXPECT_GE(language, 0);
  EXPECT_LT(language, menu);
  // The program's key and the stop key each interrupt what is said, before
  // anything else is said.
  EXPECT_EQ(after_left, menu + 1);
  ASSERT_GT(moved, menu) << heard.back().command << ": " << heard.back().text;
  EXPECT_EQ(after_stop, moved + 1);
}

// The find line says its count and the line it shows as they change, and
// the page a line opens is said as the program started again waits on it.
TEST_F(WindowSpeechTest, TheFindLineSaysItsCountAndLine) {
  const fs::path here = fs::current_path();
  fs::current_path(disk_);
  const std::vector<FoundLine> found = exporter::FindOnDisk("amig");
  fs::current_path(here);
  ASSERT_GE(found.size(), 2U);
  const std::string count = " of " + std::to_string(found.size()) + ": ";
  int first = -1;
  int second = -1;
  int opened = -1;
  OfferFind(exporter::FindOnDisk);
  const int code = RunReaderWhile([&](unsigned long window) {
    WaitToHear("KWADRYNA. POMOC", 0);
    TypeWithControlInto(window, "f");
    for (const char* key : {"a", "m", "i", "g"}) TypeInto(window, key);
    first = WaitToHear("1" + count + found[0].text, 0);
    TypeInto(window, "Down");
    second = WaitToHear("2" + count + found[1].text, first + 1);
    TypeInto(window, "Up");
    TypeInto(window, "Return");
    opened = WaitToHear(found[0].title, second + 1);
  });
  EXPECT_EQ(code, 0);
  EXPECT_GE(first, 0);
  EXPECT_GT(second, first);
  EXPECT_GT(opened, second) << "the page opened in place is said";
}

TEST_F(WindowSpeechTest, ATextScreenInTheWindowIsSaidAsItWaits) {
  const std::string empty_disk = MakeTempFolder("kw-speech-empty");
  int said = -1;
  std::atomic<bool> ended{false};
  std::thread user([&] {
    const auto heard =
        WaitUntilHeard(server_, [](const auto& heard) { return SpeakSaying(heard, "Nacisnij ENTER") >= 0; });
    said = SpeakSaying(heard, "Nacisnij ENTER");
    unsigned long window = WaitForWindowTitled(std::string("Kartolist - ") + kSpeechNotice, 1000);
    if (window == 0) window = WaitForWindowTitled("Kartolist", 1000);
    while (!ended && window != 0) {
      TypeInto(window, "Return");
      std::this_thread::sleep_for(100ms);
    }
  });
  RunWithNoTerminal(RunKartolist, "Kartolist", empty_disk);
  ended = true;
  user.join();
  fs::remove_all(empty_disk);
  ASSERT_GE(said, 0);
  const std::string text = Heard(server_)[static_cast<std::size_t>(said)].text;
  EXPECT_THAT(text, HasSubstr("Masz male problemy z plikami."));
  EXPECT_THAT(text, Not(HasSubstr("═")));
}

TEST_F(WindowSpeechTest, NoServerLeavesOneLineAndTheRunAsEver) {
  setenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/kwadryna/speechd.sock", 1);
  testing::internal::CaptureStderr();
  const int code = RunReaderWhile([&](unsigned long window) {
    TypeInto(window, "F11");
    std::this_thread::sleep_for(500ms);
    TypeInto(window, "F11");
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = said.find("no speech: ", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 1u) << said;
  EXPECT_THAT(said, HasSubstr("reader: no speech: speech-dispatcher cannot be reached"));
}

class HungServerTest : public WindowSpeechTest {
 protected:
  HungServerTest() { answering_ = false; }
};

TEST_F(HungServerTest, AServerThatNeverAnswersCostsTheWindowNothing) {
  HeadlessOptions options;
  options.workDir = disk_;
  options.keys = std::string(1, '1');  // a section's index
  const std::unique_ptr<Framebuffer> index = HeadlessScreen(RunReader, "reader", options);
  long wrong = -1;
  testing::internal::CaptureStderr();
  const int code = RunReaderWhile([&](unsigned long window) {
    const auto asked = std::chrono::steady_clock::now();
    TypeInto(window, "F11");
    WaitUntilHeard(server_,
                   [](const auto& heard) { return CommandStarting(heard, "SET self CLIENT_NAME") >= 0; });
    // The server holds the thread; the window goes on.
    WaitForWindowTitled("KWADRYNA", 20'000);
    TypeInto(window, "1");
    wrong = WaitToShow("KWADRYNA", *index);
    std::this_thread::sleep_until(asked + 6s);
  });
  // The thread left waiting holds its stream's lock, which reading what was
  // captured needs too, until the server lets it go.
  StopSsipServer(server_);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(wrong, 0);
  EXPECT_THAT(said, HasSubstr("reader: no speech: speech-dispatcher does not answer"));
}

}  // namespace
