#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/terminal.h"

namespace {

using testing::HasSubstr;

// A child process whose standard input and output are a pseudo-terminal;
// the test reads what the child drew and looks at the terminal's modes.
class PseudoTerminalTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0); }
  void TearDown() override {
    close(master_);
    close(slave_);
  }

  // Runs `steps` in the child on the terminal; returns how the child ended.
  // With `output_file`, standard output goes there instead.
  template <typename Steps>
  int RunOnTerminal(Steps steps, const char* output_file = nullptr) {
    const pid_t child = fork();
    if (child == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, STDIN_FILENO);
      const int out = output_file == nullptr ? slave_ : open(output_file, O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, STDOUT_FILENO);
      steps();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    output_ = ReadOutput();
    return status;
  }

  std::string ReadOutput() const {
    std::string out;
    char chunk[4096];
    pollfd fd{master_, POLLIN, 0};
    while (poll(&fd, 1, 50) > 0) {
      const ssize_t got = read(master_, chunk, sizeof chunk);
      if (got <= 0) break;
      out.append(chunk, static_cast<std::size_t>(got));
    }
    return out;
  }

  bool EchoesAndReadsLines() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return (modes.c_lflag & ECHO) != 0 && (modes.c_lflag & ICANON) != 0;
  }

  int master_ = -1;
  int slave_ = -1;
  std::string output_;
};

TextScreen Greeting() {
  TextScreen screen;
  for (auto& row : screen.cells) row.fill(' ');
  constexpr auto kText = MAZOVIA("Łódź ═");
  for (std::size_t i = 0; i < kText.size; ++i)
    screen.cells[2][4 + i] = static_cast<std::uint8_t>(kText.bytes[i]);
  screen.cursorColumn = 10;
  screen.cursorRow = 2;
  return screen;
}

TEST_F(PseudoTerminalTest, DrawsOnTheAlternateScreenAndGivesTheTerminalBack) {
  ASSERT_TRUE(EchoesAndReadsLines());
  const int status = RunOnTerminal([] {
    TerminalBegin();
    TerminalShow(Greeting());
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    if ((modes.c_lflag & (ECHO | ICANON)) != 0) _exit(3);  // not raw
    TerminalRestore();
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_THAT(output_, HasSubstr("\x1b[?1049h"));
  EXPECT_THAT(output_, HasSubstr("\x1b[3;1H    Łódź ═ "));
  EXPECT_THAT(output_, HasSubstr("\x1b[3;11H"));
  EXPECT_THAT(output_, HasSubstr("\x1b[?1049l"));
  EXPECT_TRUE(EchoesAndReadsLines());
}

// What the run wrote once it was back on the user's own screen.
std::string AfterLeavingTheAlternateScreen(const std::string& output) {
  constexpr std::string_view kLeave = "\x1b[?1049l";
  const std::size_t at = output.rfind(kLeave);
  return at == std::string::npos ? "(never left)" : output.substr(at + kLeave.size());
}

TEST_F(PseudoTerminalTest, ARunEndingOnATextScreenLeavesItsLinesBelowTheUsersOwn) {
  const struct {
    const char* what;
    bool graphicsModeLast;
    std::string leftBehind;  // the terminal turns each line end into CR LF
  } cases[] = {
      {"ends on the text screen", false, "\r\n\r\n    Łódź ═\r\n"},
      {"ends in graphics mode", true, ""},
  };
  for (const auto& c : cases) {
    RunOnTerminal([&c] {
      TerminalBegin();
      TerminalShow(Greeting());
      if (c.graphicsModeLast) TerminalGiveBack();
      TerminalRestore();
    });
    EXPECT_EQ(AfterLeavingTheAlternateScreen(output_), c.leftBehind) << c.what;
  }
}

// Keys from the terminal, output into a file: the screen that waits for a
// key is drawn where the user looks, and the file gets it too.
TEST_F(PseudoTerminalTest, WithOutputAFileTheScreenIsDrawnOnTheTerminalOfTheKeys) {
  const std::string file = testing::TempDir() + "kw-terminal-output";
  const int status = RunOnTerminal(
      [] {
        TerminalBegin();
        TerminalShow(Greeting());
        TerminalRestore();
      },
      file.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_THAT(output_, HasSubstr("\x1b[?1049h"));
  EXPECT_THAT(output_, HasSubstr("\x1b[3;1H    Łódź ═ "));
  EXPECT_THAT(output_, HasSubstr("\x1b[?1049l"));
  std::ifstream written(file);
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(written), {}), HasSubstr("    Łódź ═"));
  EXPECT_TRUE(EchoesAndReadsLines());
  unlink(file.c_str());
}

// Every signal that ends a process gives the terminal back first.
TEST_F(PseudoTerminalTest, AnInterruptGivesTheTerminalBackFirst) {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGABRT}) {
    const int status = RunOnTerminal([signal_number] {
      TerminalBegin();
      TerminalShow(Greeting());
      raise(signal_number);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << signal_number;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_THAT(output_, HasSubstr("\x1b[?1049l")) << signal_number;
    EXPECT_TRUE(EchoesAndReadsLines()) << signal_number;
  }
}

TEST_F(PseudoTerminalTest, AnExitWithoutRestoreGivesTheTerminalBack) {
  const int status = RunOnTerminal([] {
    TerminalBegin();
    std::exit(4);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 4);
  EXPECT_THAT(output_, HasSubstr("\x1b[?1049l"));
  EXPECT_TRUE(EchoesAndReadsLines());
}

}  // namespace
