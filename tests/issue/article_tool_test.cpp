// The converter as the build runs it: exit code, messages, files left behind.
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/issue/tool_run.h"

namespace {

namespace fs = std::filesystem;

class ArticleTool : public ToolRun {
 protected:
  // Runs the converter with `arguments`.
  int RunTool(const std::string& arguments) { return Run(std::string(KW_ARTICLE_TOOL) + " " + arguments); }
};

TEST_F(ArticleTool, WritesTheDiskFileScrambledWithTheIssueConstant) {
  const fs::path source = Write("60.txt", "Ala\n\nż\n");
  const fs::path disk = dir_ / "out.txt";
  ASSERT_EQ(RunTool("--scramble " + source.string() + " " + disk.string()), 0) << stderr_;
  EXPECT_EQ(stderr_, "");
  EXPECT_EQ(Read(disk), "Hsh\r\n\r\n\xAE\r\n");
}

TEST_F(ArticleTool, RefusalNamesFileAndLineAndRemovesTheOldDiskFile) {
  const fs::path source = Write("11.txt", "dobrze\nz\ttabem\n");
  const fs::path disk = Write("11.out", "stara wersja\r\n");
  EXPECT_EQ(RunTool(source.string() + " " + disk.string()), 1);
  EXPECT_EQ(stderr_, source.string() + ":2: a tab at character 2\n");
  EXPECT_FALSE(fs::exists(disk));
}

TEST_F(ArticleTool, MissingSourceAndBadUsageFailWithAMessage) {
  EXPECT_EQ(RunTool((dir_ / "nie-ma.txt").string() + " " + (dir_ / "out.txt").string()), 1);
  EXPECT_NE(stderr_.find("nie-ma.txt: cannot read"), std::string::npos) << stderr_;
  EXPECT_EQ(RunTool("--help >/dev/full"), 1);
  EXPECT_NE(stderr_.find("cannot write the help: No space left on device"), std::string::npos) << stderr_;
  EXPECT_EQ(RunTool("tylko-jeden"), 2);
  EXPECT_NE(stderr_.find("usage:"), std::string::npos);
}

// Where the disk file is named: through a link it reaches the file the link
// leads to and the link stays; links planted where a temporary file could be
// expected are never followed; a pipe or a folder is refused at once.
TEST_F(ArticleTool, WritesThroughALinkNeverThroughItsTemporariesAndIntoNoPipe) {
  const fs::path source = Write("60.txt", "Ala\n");
  const fs::path real = Write("real.txt", "stara wersja\r\n");
  const fs::path victim = Write("victim.txt", "nie ruszać");
  const fs::path link = dir_ / "link.txt";
  fs::create_symlink(real, link);
  for (const char* planted : {"real.txt.part", ".real.txt.part", "link.txt.part", ".link.txt.XXXXXX"})
    fs::create_symlink(victim, dir_ / planted);
  ASSERT_EQ(RunTool(source.string() + " " + link.string()), 0) << stderr_;
  EXPECT_EQ(Read(real), "Ala\r\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(victim), "nie ruszać");
  ASSERT_EQ(RunTool(source.string() + " " + real.string()), 0) << stderr_;
  EXPECT_EQ(Read(victim), "nie ruszać");
  // Standard output a file: /dev/stdout leads there, and stays what it is.
  ASSERT_EQ(RunTool(source.string() + " /dev/stdout >" + Quoted(dir_ / "from-stdout.txt")), 0) << stderr_;
  EXPECT_EQ(Read(dir_ / "from-stdout.txt"), "Ala\r\n");
  EXPECT_TRUE(fs::is_symlink("/dev/stdout"));

  mkfifo((dir_ / "pipe").c_str(), 0644);
  fs::create_directory(dir_ / "folder");
  for (const char* refused : {"pipe", "folder"}) {
    EXPECT_EQ(RunTool("--scramble " + source.string() + " " + (dir_ / refused).string()), 1) << refused;
    EXPECT_NE(stderr_.find(std::string(refused) + ": cannot write: "), std::string::npos) << stderr_;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(dir_))
    EXPECT_TRUE(entry.is_symlink() || !entry.path().filename().string().starts_with(".")) << entry.path();
}

// What is no source is refused at once, before it is read: a device, a pipe,
// a folder, a file larger than any text; a file that says it is empty but
// cannot be read is refused when read.
TEST_F(ArticleTool, WhatIsNoSourceIsRefusedUnread) {
  mkfifo((dir_ / "pipe").c_str(), 0644);
  fs::create_directory(dir_ / "folder");
  fs::resize_file(Write("sparse.txt", ""), 1ull << 30);
  const struct {
    std::string path;
    const char* said;
  } cases[] = {{"/dev/zero", "not a regular file"},
               {(dir_ / "pipe").string(), "not a regular file"},
               {(dir_ / "folder").string(), "a folder, not a file"},
               {(dir_ / "sparse.txt").string(), "larger than 67108864 bytes"},
               {"/proc/self/mem", "Input/output error"}};
  for (const auto& c : cases) {
    EXPECT_EQ(RunBounded(std::string(KW_ARTICLE_TOOL) + " --check " + c.path), 1) << c.path;
    EXPECT_EQ(stderr_, c.path + ": cannot read: " + c.said + "\n");
    EXPECT_EQ(RunBounded(std::string(KW_ARTICLE_TOOL) + " " + c.path + " " + (dir_ / "out.txt").string()), 1);
    EXPECT_EQ(stderr_, c.path + ": cannot read: " + c.said + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "out.txt")) << c.path;
  }
}

// Faults are said as they are found: millions of them need no memory.
TEST_F(ArticleTool, ASourceOfMillionsOfFaultsIsCheckedToItsEnd) {
  std::string tabs;
  for (int line = 0; line < 50'000; ++line) tabs += std::string(60, '\t') + "\n";
  const fs::path source = Write("tabs.txt", tabs);
  EXPECT_EQ(RunBounded("{ " + std::string(KW_ARTICLE_TOOL) + " --check " + source.string() +
                       "; echo \"exit $?\" >&2; } | tail -n 1"),
            0);
  EXPECT_EQ(stderr_, "exit 1\n");
  EXPECT_EQ(stdout_, source.string() + ":50000:60: a tab\n");
}

// A source with a fault of every kind, several on one line.
std::string FaultySource() {
  std::string long_line;
  for (int i = 0; i < 66; ++i) long_line += "ż";
  return "Zażółć gęślą jaźń\n"
         "cena 5 €, „cytat”\n"
         "a\tb\r\n" +
         long_line +
         "\n"
         "zepsute \xC5 utf, \xE2\x82 i €";
}

TEST_F(ArticleTool, CheckListsEveryFaultWithLineAndColumnAndWritesNothing) {
  const fs::path faulty = Write("12.txt", FaultySource());
  const fs::path good = Write("13.txt", "dobrze\n");
  const fs::path missing = dir_ / "14.txt";
  EXPECT_EQ(RunTool("--check " + good.string() + " " + faulty.string() + " " + missing.string()), 1);
  const auto at = [&](std::string_view place_and_problem) {
    return faulty.string() + ":" + std::string(place_and_problem) + "\n";
  };
  EXPECT_EQ(stdout_, at("2:8: '€' (U+20AC) that Mazovia cannot hold") +
                         at("2:11: '„' (U+201E) that Mazovia cannot hold") +
                         at("2:17: '”' (U+201D) that Mazovia cannot hold") + at("3:2: a tab") +
                         at("4:65: line of 66 characters, more than 64") + at("5:9: not valid UTF-8") +
                         at("5:16: not valid UTF-8") + at("5:20: '€' (U+20AC) that Mazovia cannot hold"));
  EXPECT_NE(stderr_.find("14.txt: cannot read"), std::string::npos) << stderr_;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(ArticleTool, CheckOfGoodSourcesSaysNothing) {
  const fs::path a = Write("60.txt", "Ala\n\nż\n");
  const fs::path b = Write("61.txt", "");
  EXPECT_EQ(RunTool("--check --scramble " + a.string() + " " + b.string()), 0);
  EXPECT_EQ(stderr_, "");
  EXPECT_EQ(RunTool("--check"), 2);
  EXPECT_NE(stderr_.find("usage:"), std::string::npos);
}

}  // namespace
