// A window run's text screens under job control, as a shell runs it: in a
// pseudo-terminal that is the controlling terminal of a session, the program
// a job of its own, started in the background or the foreground, stopped
// with Ctrl-Z and resumed, quit with Ctrl-\, and its terminal resized. The
// "shell" is a child process that plays the user and reports what it saw.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backends.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/program.h"

namespace {

constexpr int kWaitMs = 5000;
const std::string kLongRow =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&()*+,-./:;<=>";

// Shows a screen with a full first row and "Press a key", then ends with 5
// for "x" and 6 for anything else.
void AskForAKey() {
  ClrScr();
  WriteText(kLongRow.substr(0, 80));
  WriteText("Press a key");
  Halt(ReadKey() == 'x' ? 5 : 6);
}

// Shows a screen it never waits on, and leaves the screen blank.
void ShowAndGoOn() {
  ClrScr();
  WriteText("working");
  Delay(50);
  ClrScr();
}

// Where a case that reads the job's trace has it written.
std::string g_trace_path;

int RunAsWindowProgram(void (*body)(), bool failing_snapshot, bool traced) {
  if (failing_snapshot) setenv("KWADRYNA_SNAPSHOT", "/dev/full", 1);
  if (traced) setenv("KWADRYNA_TRACE", g_trace_path.c_str(), 1);
  setenv("KWADRYNA_VIDEO", "window", 1);
  setenv("KWADRYNA_SOUND", "0", 1);
  setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
  const char* argv[] = {"job", nullptr};
  return RunProgram("job", 1, argv, body, MakeShowingBackend);
}

// The shell's side: the terminal's both ends, the job, what the job drew.
class Shell {
 public:
  Shell(int master, int slave, pid_t job) : master_(master), slave_(slave), job_(job) {}

  // Reads the job's output until it holds `text` after what was looked at
  // before; false after kWaitMs.
  bool Sees(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    for (;;) {
      const std::size_t found = output_.find(text, looked_);
      if (found != std::string::npos) {
        looked_ = found + text.size();
        return true;
      }
      if (std::chrono::steady_clock::now() > deadline) return false;
      Drain(50);
    }
  }
  // What came since the last look, after a moment for more to come.
  std::string Since() {
    Drain(100);
    const std::string fresh = output_.substr(looked_);
    looked_ = output_.size();
    return fresh;
  }
  void Type(const std::string& bytes) const {
    if (write(master_, bytes.data(), bytes.size()) < 0) std::abort();
  }
  bool Raw() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return (modes.c_lflag & (ECHO | ICANON)) == 0;
  }
  bool Cooked() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return (modes.c_lflag & ECHO) != 0 && (modes.c_lflag & ICANON) != 0;
  }
  // Waits for the job to stop or end; the status as waitpid gives it.
  int WaitForJob() {
    int status = 0;
    for (int waited_ms = 0; waited_ms < kWaitMs; waited_ms += 10) {
      Drain(0);
      if (waitpid(job_, &status, WUNTRACED | WNOHANG) == job_) return status;
      usleep(10'000);
    }
    return -1;
  }
  void Foreground() const { tcsetpgrp(slave_, job_); }
  void TakeTerminalBack() const { tcsetpgrp(slave_, getpgrp()); }
  void Continue() const { kill(-job_, SIGCONT); }
  void Send(int signal_number) const { kill(job_, signal_number); }
  // Holds what the job writes to the terminal (its writes wait), and lets it go.
  void HoldOutput() const { tcflow(slave_, TCOOFF); }
  void ReleaseOutput() const { tcflow(slave_, TCOON); }
  void Resize(unsigned short rows, unsigned short columns) const {
    const winsize size{rows, columns, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
  }

 private:
  void Drain(int timeout_ms) {
    pollfd fd{master_, POLLIN, 0};
    char chunk[4096];
    while (poll(&fd, 1, timeout_ms) > 0) {
      const ssize_t got = read(master_, chunk, sizeof chunk);
      if (got <= 0) return;
      output_.append(chunk, static_cast<std::size_t>(got));
      timeout_ms = 0;
    }
  }

  int master_;
  int slave_;
  pid_t job_;
  std::string output_;
  std::size_t looked_ = 0;
};

bool ExitedWith(int status, int code) {
  return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool StoppedBy(int status, int signal_number) {
  return status >= 0 && WIFSTOPPED(status) && WSTOPSIG(status) == signal_number;
}

constexpr char kEnterScreen[] = "\x1b[?1049h";
constexpr char kLeaveScreen[] = "\x1b[?1049l";

struct Case {
  const char* name;
  bool background;
  void (*program)();
  // Plays the user; returns what went wrong, or nothing.
  std::string (*play)(Shell& shell);
  bool failingSnapshot = false;  // the last screen cannot be written
  bool traced = false;           // the job writes its trace to g_trace_path
};

std::string BackgroundRunLeavesTheTerminalAlone(Shell& shell) {
  const int status = shell.WaitForJob();
  if (!ExitedWith(status, 0)) return "the job did not run to its end in the background";
  if (!shell.Since().empty()) return "the job wrote to the terminal";
  if (!shell.Cooked()) return "the terminal's modes changed";
  return {};
}

// Brings the job to the foreground and resumes it: its screen is drawn on a
// raw terminal again and a key there reaches it.
std::string ForegroundTakesAKey(Shell& shell) {
  shell.Foreground();
  shell.Continue();
  if (!shell.Sees(kEnterScreen) || !shell.Sees("Press a key")) return "no screen in the foreground";
  if (!shell.Raw()) return "not raw in the foreground";
  shell.Type("x");
  if (!ExitedWith(shell.WaitForJob(), 5)) return "a key in the foreground did not reach the job";
  return {};
}

std::string BackgroundWaitsForTheForeground(Shell& shell) {
  if (!StoppedBy(shell.WaitForJob(), SIGTTOU)) return "the job did not wait for the foreground";
  if (!shell.Since().empty()) return "the job drew in the background";
  if (!shell.Cooked()) return "the terminal's modes changed in the background";
  if (std::string problem = ForegroundTakesAKey(shell); !problem.empty()) return problem;
  if (!shell.Cooked()) return "the terminal was not given back";
  return {};
}

std::string StopAndContinue(Shell& shell) {
  if (!shell.Sees("Press a key")) return "no screen";
  shell.Type("\x1a");  // Ctrl-Z
  if (!StoppedBy(shell.WaitForJob(), SIGTSTP)) return "Ctrl-Z did not stop the job";
  if (!shell.Sees(kLeaveScreen)) return "the alternate screen stayed while stopped";
  if (!shell.Cooked()) return "the terminal stayed raw while stopped";
  shell.TakeTerminalBack();
  if (std::string problem = ForegroundTakesAKey(shell); !problem.empty()) return problem;
  if (!shell.Sees(kLeaveScreen) || !shell.Cooked()) return "the terminal was not given back";
  return {};
}

std::string QuitGivesTheTerminalBack(Shell& shell) {
  if (!shell.Sees("Press a key")) return "no screen";
  shell.Type("\x1c");  // Ctrl-backslash
  const int status = shell.WaitForJob();
  if (status < 0 || !WIFSIGNALED(status) || WTERMSIG(status) != SIGQUIT) return "Ctrl-\\ did not quit";
  if (!shell.Sees(kLeaveScreen)) return "the alternate screen stayed";
  if (!shell.Cooked()) return "the terminal stayed raw";
  return {};
}

std::string LinesComeAfterTheTerminalIsGivenBack(Shell& shell) {
  if (!shell.Sees("Press a key")) return "no screen";
  shell.Type("x");
  if (!ExitedWith(shell.WaitForJob(), 5)) return "the key did not reach the job";
  if (!shell.Sees(kLeaveScreen)) return "the terminal was not given back";
  if (!shell.Sees("cannot write the snapshot \"/dev/full\"")) return "the line was not said after it";
  return {};
}

// A terminal closed under the job sends it two SIGHUPs close together: the
// second, coming while the job finishes its outputs (held here at its last
// lines to the terminal), does not cost it them.
std::string TwoHangupsKeepTheTrace(Shell& shell) {
  if (!shell.Sees("Press a key")) return "no screen";
  shell.HoldOutput();
  shell.Send(SIGHUP);
  usleep(100'000);
  shell.Send(SIGHUP);
  usleep(50'000);
  shell.ReleaseOutput();
  const int status = shell.WaitForJob();
  if (status < 0 || !WIFSIGNALED(status) || WTERMSIG(status) != SIGHUP) return "SIGHUP did not end the job";
  std::ifstream trace_file(g_trace_path);
  const std::string trace{std::istreambuf_iterator<char>(trace_file), {}};
  if (trace.find(" signal SIGHUP\n") == std::string::npos || !trace.ends_with(" exit 129\n"))
    return "the trace was not finished: " + trace;
  if (!shell.Cooked()) return "the terminal stayed raw";
  return {};
}

std::string ResizeClipsAndRedraws(Shell& shell) {
  if (!shell.Sees("Press a key")) return "no screen";
  shell.Resize(10, 40);
  if (!shell.Sees("\x1b[?7l")) return "autowrap left on";
  if (!shell.Sees("\x1b[1;1H" + kLongRow.substr(0, 40) + "\x1b")) return "the first row not clipped to 40";
  if (!shell.Sees("\x1b[10;1H")) return "no notice on the last line";
  if (shell.Since().find("80x25") == std::string::npos) return "the notice does not say the size needed";
  shell.Resize(25, 80);
  if (!shell.Sees("\x1b[1;1H" + kLongRow.substr(0, 80))) return "not readable again at 80x25";
  shell.Type("x");
  if (!ExitedWith(shell.WaitForJob(), 5)) return "a key after the resize did not work";
  if (!shell.Cooked()) return "the terminal was not given back";
  return {};
}

// The shell: a session of its own on the terminal, the job in a process
// group of its own. Returns what went wrong through `report`.
[[noreturn]] void RunShell(int master, int slave, const Case& c, int report) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  signal(SIGTTOU, SIG_IGN);  // as shells do, to hand the terminal around
  const winsize size{25, 80, 0, 0};
  ioctl(master, TIOCSWINSZ, &size);
  int go[2];
  if (pipe(go) != 0) _exit(1);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    signal(SIGTTOU, SIG_DFL);
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    char byte = 0;
    if (read(go[0], &byte, 1) != 1) _exit(1);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    dup2(slave, STDERR_FILENO);
    close(master);
    _exit(RunAsWindowProgram(c.program, c.failingSnapshot, c.traced));
  }
  setpgid(job, job);
  if (!c.background) tcsetpgrp(slave, job);
  if (write(go[1], "g", 1) != 1) _exit(1);
  Shell shell(master, slave, job);
  std::string problem = c.play(shell);
  kill(-job, SIGKILL);
  if (write(report, problem.data(), problem.size()) < 0) _exit(1);
  _exit(0);
}

class TerminalJobTest : public testing::TestWithParam<Case> {};

TEST_P(TerminalJobTest, KeepsTheTerminalAsAShellExpects) {
  g_trace_path = testing::TempDir() + "kw-job-trace-" + std::to_string(getpid());
  std::remove(g_trace_path.c_str());
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t shell = fork();
  if (shell == 0) {
    close(report[0]);
    alarm(30);
    RunShell(master, slave, GetParam(), report[1]);
  }
  close(report[1]);
  std::string problem;
  char chunk[256];
  for (ssize_t got = 0; (got = read(report[0], chunk, sizeof chunk)) > 0;)
    problem.append(chunk, static_cast<std::size_t>(got));
  int status = 0;
  waitpid(shell, &status, 0);
  close(report[0]);
  close(master);
  close(slave);
  ASSERT_TRUE(WIFEXITED(status)) << "the shell did not finish";
  EXPECT_EQ(problem, "");
  std::remove(g_trace_path.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, TerminalJobTest,
    testing::Values(Case{"BackgroundStart", true, ShowAndGoOn, BackgroundRunLeavesTheTerminalAlone},
                    Case{"BackgroundKeyRead", true, AskForAKey, BackgroundWaitsForTheForeground},
                    Case{"StopAndContinue", false, AskForAKey, StopAndContinue},
                    Case{"Quit", false, AskForAKey, QuitGivesTheTerminalBack},
                    Case{"ResizeTo40x10AndBack", false, AskForAKey, ResizeClipsAndRedraws},
                    Case{"LinesAfterTheScreen", false, AskForAKey, LinesComeAfterTheTerminalIsGivenBack,
                         true},
                    Case{"TerminalClosed", false, AskForAKey, TwoHangupsKeepTheTrace, false, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
