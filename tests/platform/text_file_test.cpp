#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dos.h"
#include "platform/program.h"
#include "tests/platform/dos_fixture.h"
#include "tests/support/file_modes.h"
#include "tests/support/headless_run.h"
#include "tests/support/snapshot_files.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> ReadAllLines(const std::string& name) {
  TextFile file;
  ShortString<255> line;
  std::vector<std::string> lines;
  Reset(file, name);
  while (!Eof(file)) {
    ReadLn(file, line);
    lines.emplace_back(line.View());
  }
  Close(file);
  return lines;
}

struct TextCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

class TextFileTest : public DosFolderTest {};

TEST_F(TextFileTest, LinesEndTheDosWayAndTheUnixWay) {
  const TextCase cases[] = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"lone CR", "one\rtwo\r", {"one", "two"}},
      {"lone LF", "one\ntwo\n", {"one", "two"}},
      {"mixed", "a\r\nb\rc\nd\n\re", {"a", "b", "c", "d", "", "e"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"no final line end", "one\r\ntwo", {"one", "two"}},
      {"empty file", "", {}},
      {"Ctrl-Z first",
       "\x1a"
       "after",
       {}},
      {"Ctrl-Z mid-line", "one\r\ntw\x1ao\r\nthree\r\n", {"one", "tw"}},
      {"Ctrl-Z after a line end", "one\r\n\x1a\r\n", {"one"}},
      {"NUL and high bytes", std::string("a\0b\xff\x86\r\n", 6), {std::string("a\0b\xff\x86", 5)}},
  };
  for (const TextCase& text : cases) {
    WriteFile("t.txt", text.bytes);
    EXPECT_EQ(ReadAllLines("t.txt"), text.lines) << text.what;
  }
}

TEST_F(TextFileTest, KeepsTheFirst255CharactersOfALongLine) {
  std::string first(255, 'x');
  first[0] = 'A';
  first[254] = 'Z';
  const std::string long_line = first + std::string(100000, 'y');
  WriteFile("long.txt", long_line + "\r\nnext\nlast");
  EXPECT_THAT(ReadAllLines("long.txt"), ElementsAre(first, "next", "last"));
}

TEST_F(TextFileTest, ReadsLinesAcrossTheBufferEdge) {
  // A CR at the end of one buffer load and its LF at the start of the next.
  const std::string line(sizeof(TextFile::buffer) - 1, 'q');
  WriteFile("edge.txt", line + "\r\nafter\r\n");
  const std::vector<std::string> lines = ReadAllLines("edge.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "after");
}

TEST_F(TextFileTest, OpensANameGivenInOtherCase) {
  WriteFile("Notes.TXT", "hello\r\n");
  EXPECT_THAT(ReadAllLines("notes.txt"), ElementsAre("hello"));
}

std::int16_t ResetError(const std::string& name) {
  TextFile file;
  try {
    Reset(file, name);
  } catch (const ProgramEnd& end) {
    return end.code;
  }
  Close(file);
  return 0;
}

TEST_F(TextFileTest, WhatCannotBeOpenedIsARunTimeError) {
  WriteFile("real.txt", "x");
  std::filesystem::create_directory("folder.txt");
  mkfifo("fifo.txt", 0600);
  EXPECT_EQ(ResetError("real.txt"), 0);
  EXPECT_EQ(ResetError("*.txt"), kDosFileNotFound);
  EXPECT_EQ(ResetError("rea?.txt"), kDosFileNotFound);
  EXPECT_EQ(ResetError("gone.txt"), kDosFileNotFound);
  EXPECT_EQ(ResetError("folder.txt"), kDosFileNotFound);
  EXPECT_EQ(ResetError("fifo.txt"), kDosFileNotFound);
  EXPECT_EQ(ResetError("nosuch/real.txt"), kDosPathNotFound);
}

// Reads the file named by the first parameter to its end.
void ReadParameterFile() {
  ReadAllLines(std::string(ParamStr(1).View()));
}
int RunReadFile(int argc, const char* const* argv) {
  return RunProgram("reader-test", argc, argv, ReadParameterFile);
}

// Runs the reading program on `name` in a child process that obeys file
// modes (root could read the file anyway). Returns the exit code; its
// standard error goes to `out`/stderr.txt.
int RunReadFileObeyingModes(const std::string& name, const std::string& out) {
  const pid_t child = fork();
  if (child == 0) {
    if (!ObeyFileModes()) _exit(99);
    if (std::freopen((out + "/stderr.txt").c_str(), "w", stderr) == nullptr) _exit(98);
    HeadlessOptions options;
    options.args = {name};
    options.outDir = out;
    const int code = RunHeadless(RunReadFile, "reader-test", options).exitCode;
    std::fflush(stderr);
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(TextFileTest, AnUnreadableFileEndsTheRunWithError5) {
  WriteFile("locked.txt", "secret\r\n");
  chmod("locked.txt", 0);
  const std::string out = MakeTempFolder("kw-locked");
  const int code = RunReadFileObeyingModes("locked.txt", out);
  if (code == 99) GTEST_SKIP() << "cannot give up the power to read past file modes";
  EXPECT_EQ(code, kDosAccessDenied);
  HeadlessRun run;
  run.trace = ReadTextLines(out + "/trace.txt");
  EXPECT_THAT(TraceEvents(run), ElementsAre("ioerror 5 locked.txt", "exit 5"));
  EXPECT_THAT(ReadTextLines(out + "/stderr.txt"),
              ElementsAre("reader-test: locked.txt: access denied (run-time error 5)"));
  std::filesystem::remove_all(out);
}

TEST_F(TextFileTest, AFolderInTheFilesPlaceEndsTheRunWithError2) {
  std::filesystem::create_directory("list.txt");
  HeadlessOptions options;
  options.args = {"list.txt"};
  testing::internal::CaptureStderr();
  const HeadlessRun run = RunHeadless(RunReadFile, "reader-test", options);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exitCode, kDosFileNotFound);
  EXPECT_THAT(TraceEvents(run), ElementsAre("ioerror 2 list.txt", "exit 2"));
}

TEST_F(TextFileTest, AFailingReadEndsTheRunWithError100) {
  // Reading this process's memory at address 0 fails, though the file is a
  // regular one that opens.
  HeadlessOptions options;
  options.args = {"/proc/self/mem"};
  testing::internal::CaptureStderr();
  const HeadlessRun run = RunHeadless(RunReadFile, "reader-test", options);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exitCode, kDosReadError);
  EXPECT_THAT(TraceEvents(run), ElementsAre("ioerror 100 /proc/self/mem", "exit 100"));
  EXPECT_EQ(message, "reader-test: /proc/self/mem: read error (run-time error 100)\n");
}

}  // namespace
