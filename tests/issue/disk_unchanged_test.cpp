// A run with no snapshot folder set writes its snapshots beside the disk,
// never over it: even snapshots named after the disk's own files leave every
// file of the disk as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "intro/run_intro.h"
#include "pager/run_kartolist.h"
#include "reader/run_reader.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> FilesOf(const fs::path& disk) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(disk)) {
    std::ostringstream bytes;
    if (entry.is_regular_file()) bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

struct Case {
  const char* name;
  ProgramFunction program;
  const char* keys;
  const char* snapshot;  // one the script writes, in the default folder
};

class DiskUnchangedTest : public testing::TestWithParam<Case> {};

TEST_P(DiskUnchangedTest, SnapshotsNamedAfterDiskFilesGoIntoTheirOwnFolder) {
  const Case& c = GetParam();
  const fs::path disk = CopyOfBuiltDisk("kw-unchanged");
  const std::map<std::string, std::string> before = FilesOf(disk);
  ASSERT_TRUE(before.contains("list.txt"));
  ASSERT_TRUE(before.contains("10.txt"));
  HeadlessOptions options;
  options.keys = c.keys;
  options.workDir = disk;
  options.defaultSnapDir = true;
  const HeadlessRun run = RunHeadless(c.program, c.name, options);
  EXPECT_EQ(run.exitCode, 0);

  std::map<std::string, std::string> after = FilesOf(disk);
  ASSERT_TRUE(after.contains("snapshots"));
  after.erase("snapshots");
  EXPECT_EQ(after, before);
  EXPECT_TRUE(fs::is_regular_file(disk / "snapshots" / c.snapshot));
  fs::remove_all(disk);
  fs::remove_all(run.outDir);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, DiskUnchangedTest,
    testing::Values(Case{"reader", RunReader, "wait:3000 snap:10 snap:list Enter snap:README Esc Esc",
                         "10.png"},
                    Case{"Kartolist", RunKartolist, "snap:10 Esc snap:list", "list.txt"},
                    Case{"intro", RunIntro, "wait:500 snap:list snap:10", "10.png"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
