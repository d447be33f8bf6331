// The export's "Access code:" prompt on a terminal, as a user meets it: the
// typing is never shown, also after Ctrl-Z and `fg` (whose shell turned the
// echo back on for itself meanwhile).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace {

// Reads what the terminal shows until `wanted` appears or `ms` pass.
std::string ReadUntil(int master, const std::string& wanted, int ms) {
  std::string out;
  char chunk[4096];
  pollfd fd{master, POLLIN, 0};
  for (int waited = 0; waited < ms && out.find(wanted) == std::string::npos; waited += 20) {
    if (poll(&fd, 1, 20) <= 0) continue;
    const ssize_t got = read(master, chunk, sizeof chunk);
    if (got <= 0) break;
    out.append(chunk, static_cast<std::size_t>(got));
  }
  return out;
}

bool Echoes(int terminal) {
  termios modes{};
  tcgetattr(terminal, &modes);
  return (modes.c_lflag & ECHO) != 0;
}

// The shell's part: the export a job of its own in the foreground; when it
// stops, the terminal back with the echo on (as shells set their own modes),
// "S" said on `report`, and then `fg`. Ends with the job's exit code.
[[noreturn]] void RunAsShell(int report) {
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
    execl(KW_EXPORT_TOOL, KW_EXPORT_TOOL, "--hidden", "/nonexistent-disk", "/nonexistent-out",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(job, job);
  signal(SIGTTOU, SIG_IGN);
  int status = 0;
  waitpid(job, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {
    tcsetpgrp(STDIN_FILENO, getpgrp());
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    modes.c_lflag |= ECHO;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    if (write(report, "S", 1) != 1) _exit(126);
    char go = 0;
    if (read(report, &go, 1) != 1) _exit(126);
    tcsetpgrp(STDIN_FILENO, job);
    kill(-job, SIGCONT);
    waitpid(job, &status, 0);
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 125);
}

TEST(ExportCodePrompt, TheCodeStaysHiddenAcrossAStop) {
  int shell_line[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, shell_line), 0);
  int master = -1;
  const pid_t shell = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(shell, 0);
  if (shell == 0) RunAsShell(shell_line[1]);
  ASSERT_NE(ReadUntil(master, "Access code: ", 5000).find("Access code: "), std::string::npos);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  for (int waited = 0; waited < 5000 && Echoes(terminal); waited += 10) usleep(10'000);
  ASSERT_FALSE(Echoes(terminal));

  // Ctrl-Z, and the shell's `fg` once it has the terminal back.
  ASSERT_EQ(write(master, "\x1a", 1), 1);
  char said = 0;
  ASSERT_EQ(read(shell_line[0], &said, 1), 1);
  EXPECT_EQ(said, 'S');
  ASSERT_EQ(write(shell_line[0], "g", 1), 1);
  usleep(100'000);
  for (int waited = 0; waited < 5000 && Echoes(terminal); waited += 10) usleep(10'000);
  EXPECT_FALSE(Echoes(terminal)) << "hidden again after fg";

  const std::string code = "tajny-kod-55";
  ASSERT_EQ(write(master, (code + "\n").data(), code.size() + 1), static_cast<ssize_t>(code.size() + 1));
  const std::string shown = ReadUntil(master, "nothing exported", 5000);
  int status = 0;
  ASSERT_EQ(waitpid(shell, &status, 0), shell);
  EXPECT_EQ(shown.find(code), std::string::npos) << shown;
  EXPECT_NE(shown.find("wrong access code"), std::string::npos) << shown;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_TRUE(Echoes(terminal)) << "the echo back at the end";
  close(terminal);
  close(master);
}

}  // namespace
