// The window's speech against a speech server of the test's own: what is
// said, in which language, that a new text or a stop interrupts the one
// before, and that no server, or one that never answers, leaves one line on
// standard error and the caller never waiting.
#include "platform/window/speech/speech.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/window/speech/screen_reader.h"
#include "tests/support/headless_run.h"
#include "tests/window/ssip_server.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class SpeechTest : public testing::Test {
 protected:
  void SetUp() override {
    // Never a real server started for a test, nor a real desktop asked.
    setenv("SPEECHD_CMD", "/bin/false", 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    server_ = StartSsipServer(answering_);
    ASSERT_FALSE(server_.address.empty());
    setenv("SPEECHD_ADDRESS", server_.address.c_str(), 1);
  }
  void TearDown() override {
    EndSpeech();
    StopSsipServer(server_);
    unsetenv("SPEECHD_ADDRESS");
    unsetenv("SPEECHD_CMD");
  }

  // Takes the thread's answers as the window does, until it has none to give.
  static void ServeUntilAnswered() {
    for (auto give_up = std::chrono::steady_clock::now() + 20s;
         SpeechDueUs() != kNoDeadline && std::chrono::steady_clock::now() < give_up;
         std::this_thread::sleep_for(10ms))
      ServeSpeech();
  }

  bool answering_ = true;
  SsipServer server_;
  RunClock clock_;
};

TEST_F(SpeechTest, SaysInPolishAndEachTextOrStopInterruptsTheOneBefore) {
  BeginSpeech(BackendSettings::Speech::On, "tested", clock_);
  EXPECT_TRUE(ServeSpeech()) << "the window says speech began";
  EXPECT_FALSE(ServeSpeech());
  EXPECT_EQ(SpeechDueUs(), kNoDeadline) << "nothing asked, nothing to wake for";
  Say("Zażółć gęślą jaźń, pierwszy tekst");
  WaitUntilHeard(server_, [](const auto& heard) { return SpeakSaying(heard, "pierwszy") >= 0; });
  Say("drugi tekst");
  WaitUntilHeard(server_, [](const auto& heard) { return SpeakSaying(heard, "drugi") >= 0; });
  StopSpeech();
  const auto heard = WaitUntilHeard(server_, [](const auto& heard) {
    return CommandStarting(heard, "CANCEL", SpeakSaying(heard, "drugi")) >= 0;
  });
  ServeUntilAnswered();
  EXPECT_EQ(SpeechDueUs(), kNoDeadline);

  const int name = CommandStarting(heard, "SET self CLIENT_NAME");
  ASSERT_GE(name, 0);
  EXPECT_THAT(heard[static_cast<std::size_t>(name)].command, HasSubstr(":kwadryna:tested"));
  const int first = SpeakSaying(heard, "Zażółć gęślą jaźń, pierwszy tekst");
  const int second = SpeakSaying(heard, "drugi tekst");
  ASSERT_GE(first, 0);
  ASSERT_GT(second, first);
  EXPECT_GE(CommandStarting(heard, "SET self LANGUAGE pl"), 0);
  EXPECT_LT(CommandStarting(heard, "SET self LANGUAGE pl"), first);
  const int interrupted = CommandStarting(heard, "CANCEL", first);
  EXPECT_GT(interrupted, first);
  EXPECT_LT(interrupted, second);
  EXPECT_GT(CommandStarting(heard, "CANCEL", second), second) << "the stop";
}

// A server restarted meanwhile (by its user, or ended with nothing to say)
// is started again for the next text, without a word on standard error.
TEST_F(SpeechTest, AConnectionClosedByTheServerIsOpenedAgainForTheNextText) {
  testing::internal::CaptureStderr();
  BeginSpeech(BackendSettings::Speech::On, "tested", clock_);
  Say("przed");
  WaitUntilHeard(server_, [](const auto& heard) { return SpeakSaying(heard, "przed") >= 0; });
  DropSsipClients(server_);
  std::this_thread::sleep_for(100ms);
  Say("po");
  const auto heard = WaitUntilHeard(server_, [](const auto& heard) { return SpeakSaying(heard, "po") >= 0; });
  ServeUntilAnswered();
  EndSpeech();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const int after = SpeakSaying(heard, "po");
  ASSERT_GT(after, 0);
  EXPECT_GT(CommandStarting(heard, "SET self LANGUAGE pl", SpeakSaying(heard, "przed")), 0) << "set again";
}

TEST_F(SpeechTest, OffSaysNothingEvenWhenAsked) {
  BeginSpeech(BackendSettings::Speech::Off, "tested", clock_);
  Say("nic");
  SayOnRequest("nic");
  StopSpeech();
  EXPECT_FALSE(ServeSpeech());
  EXPECT_EQ(SpeechDueUs(), kNoDeadline);
  EndSpeech();
  EXPECT_TRUE(Heard(server_).empty());
}

// With no bus to ask, the desktop runs no screen reader: only the reading
// key begins speech.
TEST_F(SpeechTest, WithTheDesktopSayingNoOnlyTheUsersRequestIsSaid) {
  BeginSpeech(BackendSettings::Speech::Desktop, "tested", clock_);
  Say("nie teraz");
  ServeUntilAnswered();
  EXPECT_FALSE(ServeSpeech());
  SayOnRequest("na życzenie");
  EXPECT_TRUE(ServeSpeech());
  const auto heard =
      WaitUntilHeard(server_, [](const auto& heard) { return SpeakSaying(heard, "na życzenie") >= 0; });
  EXPECT_LT(SpeakSaying(heard, "nie teraz"), 0);
}

TEST_F(SpeechTest, NoServerIsSaidOnceAndTheRestIsSilence) {
  setenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/kwadryna/speechd.sock", 1);
  testing::internal::CaptureStderr();
  BeginSpeech(BackendSettings::Speech::On, "tested", clock_);
  Say("pierwszy");
  ServeUntilAnswered();
  Say("drugi");
  SayOnRequest("trzeci");
  ServeUntilAnswered();
  EndSpeech();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("no speech: speech-dispatcher cannot be reached ("));
  EXPECT_THAT(said, HasSubstr("/nonexistent/kwadryna/speechd.sock"));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

class HungSpeechTest : public SpeechTest {
 protected:
  HungSpeechTest() { answering_ = false; }
};

// The caller never waits for the server: each call returns with the server
// still silent, and after a while the user is told.
TEST_F(HungSpeechTest, AServerThatNeverAnswersIsSaidOnceAndNeverWaitedFor) {
  testing::internal::CaptureStderr();
  BeginSpeech(BackendSettings::Speech::On, "tested", clock_);
  Say("pierwszy");
  WaitUntilHeard(server_,
                 [](const auto& heard) { return CommandStarting(heard, "SET self CLIENT_NAME") >= 0; });
  Say("drugi");
  StopSpeech();
  ServeUntilAnswered();
  Say("trzeci");
  EndSpeech();
  // The thread left waiting holds its stream's lock, which reading what was
  // captured needs too, until the server lets it go.
  StopSsipServer(server_);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("no speech: speech-dispatcher does not answer"));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// A session bus of the test's own, in a home of its own, with the desktop's
// accessibility bus and settings service started on it as a desktop's are.
class DesktopSpeechTest : public SpeechTest {
 protected:
  void SetUp() override {
    if (std::system("command -v dbus-daemon dbus-send gsettings >/dev/null") != 0 ||
        !std::filesystem::exists("/usr/libexec/at-spi-bus-launcher"))
      GTEST_SKIP() << "no dbus-daemon, dbus-send, gsettings or at-spi-bus-launcher";
    SpeechTest::SetUp();
    // gio's thread for the bus ends the process when the bus goes away, as
    // the bus does at the end of the test: started from here with the
    // signal blocked, as from the speech thread, it cannot.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term, nullptr);
    home_ = MakeTempFolder("kw-desktop");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
      const std::string folder = home_ + "/" + name;
      mkdir(folder.c_str(), 0700);
      setenv(name, folder.c_str(), 1);
    }
    FILE* bus = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    ASSERT_NE(bus, nullptr);
    char address[512] = {};
    char pid[32] = {};
    const bool read =
        std::fgets(address, sizeof address, bus) != nullptr && std::fgets(pid, sizeof pid, bus) != nullptr;
    pclose(bus);
    ASSERT_TRUE(read);
    address[std::strcspn(address, "\n")] = '\0';
    bus_pid_ = std::atoi(pid);
    setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
  }
  void TearDown() override {
    SpeechTest::TearDown();
    if (bus_pid_ > 0) kill(bus_pid_, SIGTERM);
    if (!home_.empty()) std::filesystem::remove_all(home_);
  }

  static void SetScreenReader(bool on) {
    const std::string value = on ? "true" : "false";
    ASSERT_EQ(std::system(("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                           "org.freedesktop.DBus.Properties.Set string:org.a11y.Status "
                           "string:ScreenReaderEnabled variant:boolean:" +
                           value + " >/dev/null")
                              .c_str()),
              0);
  }

  std::string home_;
  int bus_pid_ = -1;
};

TEST_F(DesktopSpeechTest, WithNoAccessibilityBusTheDesktopsSettingSays) {
  EXPECT_FALSE(ScreenReaderOn());
  ASSERT_EQ(std::system("gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true"), 0);
  EXPECT_TRUE(ScreenReaderOn());
}

TEST_F(DesktopSpeechTest, TheAccessibilityBusSaysWhetherAScreenReaderRuns) {
  SetScreenReader(true);
  EXPECT_TRUE(ScreenReaderOn());
  SetScreenReader(false);
  EXPECT_FALSE(ScreenReaderOn());
}

// What the window says before the desktop has answered is said once it has.
TEST_F(DesktopSpeechTest, SpeechBeginsWhenTheDesktopSaysAScreenReaderRuns) {
  SetScreenReader(true);
  BeginSpeech(BackendSettings::Speech::Desktop, "tested", clock_);
  Say("czekał na odpowiedź");
  bool begun = false;
  for (auto give_up = std::chrono::steady_clock::now() + 20s;
       !begun && std::chrono::steady_clock::now() < give_up; std::this_thread::sleep_for(10ms))
    begun = ServeSpeech();
  EXPECT_TRUE(begun);
  const auto heard = WaitUntilHeard(
      server_, [](const auto& heard) { return SpeakSaying(heard, "czekał na odpowiedź") >= 0; });
  EXPECT_GE(SpeakSaying(heard, "czekał na odpowiedź"), 0);
}

}  // namespace
