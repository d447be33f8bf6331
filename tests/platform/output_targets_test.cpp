// Every file a run writes (the trace, a script's snapshot, the final
// snapshot) against targets that cannot take it: the run neither hangs nor
// leaves part of a file, says which file, and ends with the code for an
// output that could not be written.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/console.h"
#include "platform/program.h"
#include "tests/support/file_modes.h"
#include "tests/support/headless_run.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Tones and a text screen with a full line, so that the trace and the
// snapshot have some size, and a key read where the script's snapshot is
// taken.
void ShowALine() {
  for (std::uint16_t hz = 400; hz < 410; ++hz) Sound(hz);
  NoSound();
  ClrScr();
  WriteText(std::string(79, '#'));
  ReadKey();
}

enum class Output { Trace, Snapshot, Words, FinalSnapshot };
enum class Target { FifoWithoutReader, DevFull, Folder, UnwritableFolder, UnderAFile, SizeLimit };

struct Case {
  const char* name;
  Output output;
  Target target;
};

// The file the output goes to, prepared as the target makes it; `expected`
// gets what the folder holds before the run.
std::string PrepareTarget(const fs::path& dir, Target target, std::set<std::string>& expected) {
  const fs::path file = dir / "out.txt";
  switch (target) {
    case Target::FifoWithoutReader:
      mkfifo(file.c_str(), 0666);
      expected.insert("out.txt");
      return file;
    case Target::DevFull:
      fs::create_symlink("/dev/full", file);
      expected.insert("out.txt");
      return file;
    case Target::Folder:
      fs::create_directory(file);
      expected.insert("out.txt");
      return file;
    case Target::UnwritableFolder:
      fs::create_directory(dir / "locked");
      chmod((dir / "locked").c_str(), 0555);
      expected.insert("locked");
      return dir / "locked" / "out.txt";
    case Target::UnderAFile:
      std::ofstream(dir / "plain") << "a file, not a folder";
      expected.insert("plain");
      return dir / "plain" / "out.txt";
    case Target::SizeLimit:
      return file;
  }
  return file;
}

// Everything in the folder, at any depth, relative to it.
std::set<std::string> Contents(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
    names.insert(entry.path().lexically_relative(dir).string());
  return names;
}

struct ChildRun {
  int status = 0;
  std::string stderrText;
};

struct ChildSetup {
  bool limitSize = false;
  bool obeyFileModes = false;
  std::string stdoutFile;  // empty: the test's own
  std::string folder;      // the current folder; empty: the test's own
  bool asAnotherUser = false;
};

// Runs the program in a child process (so that a limit or a hang stays
// there), under an alarm that ends a run that blocks.
ChildRun RunInChild(const ChildSetup& setup) {
  int err_pipe[2];
  if (pipe(err_pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    alarm(20);
    dup2(err_pipe[1], STDERR_FILENO);
    if (!setup.stdoutFile.empty()) {
      const int out = open(setup.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      if (out < 0 || dup2(out, STDOUT_FILENO) < 0) _exit(98);
    }
    close(err_pipe[0]);
    if (!setup.folder.empty() && chdir(setup.folder.c_str()) != 0) _exit(97);
    // Root writes anywhere: an unwritable folder needs a process that cannot.
    if (setup.obeyFileModes && !ObeyFileModes()) _exit(99);
    if (setup.asAnotherUser && !BecomeAnotherUser()) _exit(96);
    if (setup.limitSize) {
      const rlimit limit{40, 40};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    const char* argv[] = {"tiny", nullptr};
    _exit(RunProgram("tiny", 1, argv, ShowALine));
  }
  close(err_pipe[1]);
  ChildRun run;
  char chunk[4096];
  for (ssize_t got = 0; (got = read(err_pipe[0], chunk, sizeof chunk)) > 0;)
    run.stderrText.append(chunk, static_cast<std::size_t>(got));
  close(err_pipe[0]);
  waitpid(child, &run.status, 0);
  return run;
}

class OutputTargetTest : public testing::TestWithParam<Case> {};

TEST_P(OutputTargetTest, FailsClearlyAndLeavesNothing) {
  const Case& c = GetParam();
  const fs::path dir = MakeTempFolder("kw-outputs");
  const fs::path fine = MakeTempFolder("kw-outputs-fine");
  std::set<std::string> expected;
  const std::string target = PrepareTarget(dir, c.target, expected);
  setenv("KWADRYNA_VIDEO", "headless", 1);
  setenv("KWADRYNA_KEYS", c.output == Output::Snapshot ? "snap:out Enter" : "Enter", 1);
  const std::string snap_dir = c.output == Output::Snapshot ? fs::path(target).parent_path() : fine;
  setenv("KWADRYNA_SNAPDIR", snap_dir.c_str(), 1);
  setenv("KWADRYNA_TRACE", (c.output == Output::Trace ? target : (fine / "trace.txt").string()).c_str(), 1);
  setenv("KWADRYNA_SNAPSHOT",
         (c.output == Output::FinalSnapshot ? target : (fine / "final").string()).c_str(), 1);
  ChildSetup setup;
  setup.limitSize = c.target == Target::SizeLimit;
  setup.obeyFileModes = c.target == Target::UnwritableFolder;
  const ChildRun run = RunInChild(setup);
  for (const char* name :
       {"KWADRYNA_VIDEO", "KWADRYNA_KEYS", "KWADRYNA_SNAPDIR", "KWADRYNA_TRACE", "KWADRYNA_SNAPSHOT"})
    unsetenv(name);

  ASSERT_TRUE(WIFEXITED(run.status)) << "the run did not end by itself";
  EXPECT_EQ(WEXITSTATUS(run.status), kOutputNotWrittenExitCode) << run.stderrText;
  EXPECT_THAT(run.stderrText, HasSubstr("\"" + target + "\"")) << run.stderrText;
  EXPECT_EQ(Contents(dir), expected);
  for (const std::string& name : Contents(fine)) EXPECT_NE(name[0], '.') << "a temporary file left";
  chmod((dir / "locked").c_str(), 0755);
  fs::remove_all(dir);
  fs::remove_all(fine);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OutputTargetTest,
    testing::Values(Case{"TraceToAFifo", Output::Trace, Target::FifoWithoutReader},
                    Case{"TraceToDevFull", Output::Trace, Target::DevFull},
                    Case{"TraceToAFolder", Output::Trace, Target::Folder},
                    Case{"TraceInAnUnwritableFolder", Output::Trace, Target::UnwritableFolder},
                    Case{"TraceUnderAFile", Output::Trace, Target::UnderAFile},
                    Case{"TracePastTheSizeLimit", Output::Trace, Target::SizeLimit},
                    Case{"SnapshotToAFifo", Output::Snapshot, Target::FifoWithoutReader},
                    Case{"SnapshotToDevFull", Output::Snapshot, Target::DevFull},
                    Case{"SnapshotToAFolder", Output::Snapshot, Target::Folder},
                    Case{"SnapshotInAnUnwritableFolder", Output::Snapshot, Target::UnwritableFolder},
                    Case{"SnapshotUnderAFile", Output::Snapshot, Target::UnderAFile},
                    Case{"SnapshotPastTheSizeLimit", Output::Snapshot, Target::SizeLimit},
                    Case{"FinalSnapshotToAFifo", Output::FinalSnapshot, Target::FifoWithoutReader},
                    Case{"FinalSnapshotToDevFull", Output::FinalSnapshot, Target::DevFull},
                    Case{"FinalSnapshotToAFolder", Output::FinalSnapshot, Target::Folder},
                    Case{"FinalSnapshotInAnUnwritableFolder", Output::FinalSnapshot,
                         Target::UnwritableFolder},
                    Case{"FinalSnapshotUnderAFile", Output::FinalSnapshot, Target::UnderAFile},
                    Case{"FinalSnapshotPastTheSizeLimit", Output::FinalSnapshot, Target::SizeLimit}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Names that lead somewhere a run may write: a link to a regular file is
// written through and stays a link; links planted where a careless program
// would put its temporary file are never followed.
enum class Through { LinkToAFile, StdoutAFile, LinksAtTemporaryNames };

struct ThroughCase {
  const char* name;
  Output output;
  Through through;
};

// What the output holds once written: the trace's end, or the screen's line.
std::string ExpectedMark(Output output) {
  return output == Output::Trace ? "exit 0" : std::string(79, '#');
}

class WriteThroughTest : public testing::TestWithParam<ThroughCase> {};

TEST_P(WriteThroughTest, ReachesTheFileTheNameLeadsTo) {
  const ThroughCase& c = GetParam();
  const fs::path dir = MakeTempFolder("kw-through");
  const fs::path real = dir / "real.txt";
  const fs::path victim = dir / "victim.txt";
  std::ofstream(real) << "older contents\n";
  std::ofstream(victim) << "not to be touched\n";
  fs::path named = dir / "out.txt";
  std::string stdout_file;
  switch (c.through) {
    case Through::LinkToAFile:
      fs::create_symlink(real, named);
      break;
    case Through::StdoutAFile:
      named = "/dev/stdout";
      stdout_file = real;
      break;
    case Through::LinksAtTemporaryNames:
      named = real;
      for (const char* temp :
           {"real.txt.part", ".real.txt.part", ".real.txt.XXXXXX", "real.txt.tmp", ".real.txt"})
        fs::create_symlink(victim, dir / temp);
      break;
  }
  setenv("KWADRYNA_VIDEO", "headless", 1);
  setenv("KWADRYNA_KEYS", "Enter", 1);
  setenv("KWADRYNA_SNAPDIR", dir.c_str(), 1);
  setenv("KWADRYNA_TRACE", (c.output == Output::Trace ? named : dir / "trace").c_str(), 1);
  setenv("KWADRYNA_SNAPSHOT", (c.output == Output::FinalSnapshot ? named : dir / "final").c_str(), 1);
  ChildSetup setup;
  setup.stdoutFile = stdout_file;
  const ChildRun run = RunInChild(setup);
  for (const char* name :
       {"KWADRYNA_VIDEO", "KWADRYNA_KEYS", "KWADRYNA_SNAPDIR", "KWADRYNA_TRACE", "KWADRYNA_SNAPSHOT"})
    unsetenv(name);

  ASSERT_TRUE(WIFEXITED(run.status)) << "the run did not end by itself";
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.stderrText;
  std::ifstream written(real);
  const std::string contents{std::istreambuf_iterator<char>(written), {}};
  EXPECT_THAT(contents, HasSubstr(ExpectedMark(c.output)));
  EXPECT_THAT(contents, testing::Not(HasSubstr("older contents")));
  if (c.through == Through::LinkToAFile) {
    EXPECT_TRUE(fs::is_symlink(named)) << "the link was replaced";
  }
  std::ifstream untouched(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(untouched), {}), "not to be touched\n");
  for (const std::string& name : Contents(dir)) {
    EXPECT_FALSE(name.starts_with(".real.txt.") && !fs::is_symlink(dir / name))
        << "a temporary left: " << name;
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WriteThroughTest,
    testing::Values(ThroughCase{"TraceThroughALink", Output::Trace, Through::LinkToAFile},
                    ThroughCase{"TraceToStdoutAFile", Output::Trace, Through::StdoutAFile},
                    ThroughCase{"TraceBesideLinksAtTemporaryNames", Output::Trace,
                                Through::LinksAtTemporaryNames},
                    ThroughCase{"FinalSnapshotThroughALink", Output::FinalSnapshot, Through::LinkToAFile},
                    ThroughCase{"FinalSnapshotToStdoutAFile", Output::FinalSnapshot, Through::StdoutAFile},
                    ThroughCase{"FinalSnapshotBesideLinksAtTemporaryNames", Output::FinalSnapshot,
                                Through::LinksAtTemporaryNames}),
    [](const testing::TestParamInfo<ThroughCase>& info) { return info.param.name; });

// A snapshot's or the words' name as long as a folder takes (255 bytes with
// ".txt"): written, its temporary name cut to fit.
TEST(LongOutputNames, AsLongAsAFolderTakesAreWritten) {
  for (const std::size_t length : {243u, 247u, 251u}) {
    const fs::path dir = MakeTempFolder("kw-long-names");
    const std::string name(length, 'n');
    setenv("KWADRYNA_VIDEO", "headless", 1);
    setenv("KWADRYNA_KEYS", ("snap:" + name + " Enter").c_str(), 1);
    setenv("KWADRYNA_SNAPDIR", dir.c_str(), 1);
    const ChildRun run = RunInChild(ChildSetup{});
    for (const char* setting : {"KWADRYNA_VIDEO", "KWADRYNA_KEYS", "KWADRYNA_SNAPDIR"}) unsetenv(setting);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << length << ": " << run.stderrText;
    EXPECT_EQ(Contents(dir), std::set<std::string>{name + ".txt"}) << length;
    fs::remove_all(dir);
  }
}

// Links another user planted where the run's outputs go, in a folder anyone
// may write into (shared, or sticky as /tmp is): a root run must not let them
// choose what it overwrites. Only a link of the runner or of root is followed,
// which a run as the other user shows too.
enum class Planted { AtTheName, ForTheSnapshotFolder, ByRootForAnotherUser };
enum class Shared { WorldWritable, Sticky };

struct PlantedCase {
  const char* name;
  Output output;
  Planted planted;
  Shared shared;
};

class PlantedLinkTest : public testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedLinkTest, OnlyTheRunnersOrRootsLinksAreFollowed) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root, to be two users";
  const PlantedCase& c = GetParam();
  const fs::path shared = MakeTempFolder("kw-planted");
  chmod(shared.c_str(), c.shared == Shared::Sticky ? 01777 : 0777);
  // What the links lead to: root's own file, or a file of the other user.
  const bool by_root = c.planted == Planted::ByRootForAnotherUser;
  const fs::path owner_folder = MakeTempFolder(by_root ? "kw-theirs" : "kw-private");
  const fs::path precious = owner_folder / "conf.txt";
  std::ofstream(precious) << "the owner's own settings\n";
  if (by_root) {
    chown(owner_folder.c_str(), kAnotherUser, kAnotherUser);
    chown(precious.c_str(), kAnotherUser, kAnotherUser);
  }
  // The snapshot folder: the default one in the current folder, or in a
  // sticky folder the one KWADRYNA_SNAPDIR names.
  const fs::path snap_dir = shared / "snapshots";
  const fs::path named = c.output == Output::Trace           ? shared / "trace.txt"
                         : c.output == Output::FinalSnapshot ? shared / "final.txt"
                                                             : snap_dir / "conf.txt";
  // Planted as the other user would: the links are that user's (or root's).
  if (c.planted == Planted::ForTheSnapshotFolder) {
    fs::create_directory_symlink(owner_folder, snap_dir);
  } else {
    fs::create_directory(snap_dir);
    fs::permissions(snap_dir, fs::perms::all);
    fs::create_symlink(precious, named);
  }
  if (by_root && !AnotherUserReaches(shared))
    GTEST_SKIP() << "the other user cannot reach the temporary folder";
  for (const fs::path& planted : {snap_dir, named}) {
    if (!by_root && fs::is_symlink(planted)) {
      ASSERT_TRUE(GiveToAnotherUser(planted));
    }
  }

  setenv("KWADRYNA_VIDEO", "headless", 1);
  setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
  setenv("KWADRYNA_KEYS",
         c.output == Output::Snapshot ? "snap:conf Enter"
         : c.output == Output::Words  ? "text:conf Enter"
                                      : "Enter",
         1);
  if (c.shared == Shared::Sticky) setenv("KWADRYNA_SNAPDIR", snap_dir.c_str(), 1);
  if (c.output == Output::Trace) setenv("KWADRYNA_TRACE", named.c_str(), 1);
  if (c.output == Output::FinalSnapshot) setenv("KWADRYNA_SNAPSHOT", named.c_str(), 1);
  ChildSetup setup;
  setup.folder = shared;
  setup.asAnotherUser = by_root;
  const ChildRun run = RunInChild(setup);
  for (const char* name : {"KWADRYNA_VIDEO", "XDG_CONFIG_HOME", "KWADRYNA_KEYS", "KWADRYNA_SNAPDIR",
                           "KWADRYNA_TRACE", "KWADRYNA_SNAPSHOT"})
    unsetenv(name);

  ASSERT_TRUE(WIFEXITED(run.status)) << "the run did not end by itself";
  if (by_root) {
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.stderrText;
    EXPECT_THAT(ReadWholeFile(precious), HasSubstr(ExpectedMark(c.output))) << "root's link not followed";
  } else {
    EXPECT_EQ(WEXITSTATUS(run.status), kOutputNotWrittenExitCode) << run.stderrText;
    fs::path link = c.planted == Planted::ForTheSnapshotFolder ? snap_dir : named;
    // The default snapshot folder is named as the run names it, in the current folder.
    if (link.string().starts_with(snap_dir.string()) && c.shared == Shared::WorldWritable)
      link = link.lexically_relative(shared);
    EXPECT_THAT(run.stderrText, HasSubstr("the link \"" + link.string() + "\" belongs to another user"));
    EXPECT_EQ(ReadWholeFile(precious), "the owner's own settings\n");
    EXPECT_EQ(Contents(owner_folder), std::set<std::string>{"conf.txt"});
  }
  fs::remove_all(shared);
  fs::remove_all(owner_folder);
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedLinkTest,
    testing::Values(
        PlantedCase{"SnapshotAtALink", Output::Snapshot, Planted::AtTheName, Shared::WorldWritable},
        PlantedCase{"SnapshotIntoAFolderLink", Output::Snapshot, Planted::ForTheSnapshotFolder,
                    Shared::WorldWritable},
        PlantedCase{"SnapshotAtALinkInAStickyFolder", Output::Snapshot, Planted::AtTheName, Shared::Sticky},
        PlantedCase{"SnapshotIntoAFolderLinkInAStickyFolder", Output::Snapshot, Planted::ForTheSnapshotFolder,
                    Shared::Sticky},
        PlantedCase{"WordsAtALink", Output::Words, Planted::AtTheName, Shared::WorldWritable},
        PlantedCase{"WordsIntoAFolderLink", Output::Words, Planted::ForTheSnapshotFolder, Shared::Sticky},
        PlantedCase{"TraceAtALinkInAStickyFolder", Output::Trace, Planted::AtTheName, Shared::Sticky},
        PlantedCase{"FinalSnapshotAtALink", Output::FinalSnapshot, Planted::AtTheName, Shared::WorldWritable},
        PlantedCase{"TraceAtRootsLink", Output::Trace, Planted::ByRootForAnotherUser, Shared::Sticky},
        PlantedCase{"SnapshotAtRootsLink", Output::Snapshot, Planted::ByRootForAnotherUser,
                    Shared::WorldWritable}),
    [](const testing::TestParamInfo<PlantedCase>& info) { return info.param.name; });

}  // namespace
