#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/terminal.h"

namespace {

// Standard input from a pipe the test writes into. Standard output is
// /dev/null while the terminal is taken, so that no screen is drawn into the
// test's own terminal, and back for the test's messages.
class PipedInputTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(pipe_), 0);
    saved_in_ = dup(STDIN_FILENO);
    saved_out_ = dup(STDOUT_FILENO);
    dup2(pipe_[0], STDIN_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
    ClearKeyboard();
    TerminalBegin();
    dup2(saved_out_, STDOUT_FILENO);
  }
  void TearDown() override {
    TerminalKeyReadWaiting(false);
    TerminalRestore();
    dup2(saved_in_, STDIN_FILENO);
    close(saved_in_);
    close(saved_out_);
    close(pipe_[0]);
    if (pipe_[1] >= 0) close(pipe_[1]);
    ClearKeyboard();
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(pipe_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void EndInput() {
    close(pipe_[1]);
    pipe_[1] = -1;
  }
  // The next key a waiting key read gets, as DOS delivers it.
  static std::string ReadOneKey() {
    TerminalKeyReadWaiting(true);
    const bool open = TerminalPollKeys();
    TerminalKeyReadWaiting(false);
    std::string key;
    while (KeyWaiting()) key += PopKeyCharacter();
    return open ? key : "<end>";
  }

  int pipe_[2] = {-1, -1};
  int saved_in_ = -1;
  int saved_out_ = -1;
};

TEST_F(PipedInputTest, KeysStayUnreadUntilAKeyReadWaits) {
  EXPECT_FALSE(TerminalKeyPending());
  Type("a\x1b[Ab\r\n");
  EXPECT_TRUE(TerminalKeyPending());
  EXPECT_TRUE(TerminalPollKeys());
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(ReadOneKey(), "a");
  EXPECT_EQ(ReadOneKey(), std::string("\0H", 2));
  EXPECT_EQ(ReadOneKey(), "b");
  EXPECT_EQ(ReadOneKey(), "\r");
  EXPECT_EQ(ReadOneKey(), "");
  EXPECT_FALSE(TerminalKeyPending());
}

TEST_F(PipedInputTest, TheEndOfInputEndsTheWait) {
  Type("x");
  EndInput();
  EXPECT_EQ(ReadOneKey(), "x");
  EXPECT_TRUE(TerminalKeyPending());  // a key-waiting loop stops too
  EXPECT_EQ(ReadOneKey(), "<end>");
  TerminalWaitInput(60000);  // returns at once
}

TEST_F(PipedInputTest, AKeyNotReadIsLeftForTheShell) {
  Type("yz");
  EXPECT_EQ(ReadOneKey(), "y");
  EXPECT_TRUE(KeyPressed());  // the console's key-waiting test only looks
  EXPECT_FALSE(KeyWaiting());
  TerminalRestore();
  char left = 0;
  ASSERT_EQ(read(STDIN_FILENO, &left, 1), 1);
  EXPECT_EQ(left, 'z');
}

}  // namespace
