// The converter as the build runs it: exit code, messages, files left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ArticleTool : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kw_article_test_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& contents) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs the tool; returns its exit code and leaves its stderr in stderr_.
  int Run(const std::string& arguments) {
    const fs::path errors = dir_ / "stderr";
    const std::string command = std::string(KW_ARTICLE_TOOL) + " " + arguments + " 2>" + errors.string();
    const int status = std::system(command.c_str());
    stderr_ = Read(errors);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  std::string stderr_;
};

TEST_F(ArticleTool, WritesTheDiskFileScrambledWithTheIssueConstant) {
  const fs::path source = Write("60.txt", "Ala\n\nż\n");
  const fs::path disk = dir_ / "out.txt";
  ASSERT_EQ(Run("--scramble " + source.string() + " " + disk.string()), 0) << stderr_;
  EXPECT_EQ(stderr_, "");
  EXPECT_EQ(Read(disk), "Hsh\r\n\r\n\xAE\r\n");
}

TEST_F(ArticleTool, RefusalNamesFileAndLineAndRemovesTheOldDiskFile) {
  const fs::path source = Write("11.txt", "dobrze\nz\ttabem\n");
  const fs::path disk = Write("11.out", "stara wersja\r\n");
  EXPECT_EQ(Run(source.string() + " " + disk.string()), 1);
  EXPECT_EQ(stderr_, source.string() + ":2: a tab at character 2\n");
  EXPECT_FALSE(fs::exists(disk));
}

TEST_F(ArticleTool, MissingSourceAndBadUsageFailWithAMessage) {
  EXPECT_EQ(Run((dir_ / "nie-ma.txt").string() + " " + (dir_ / "out.txt").string()), 1);
  EXPECT_NE(stderr_.find("nie-ma.txt: cannot read"), std::string::npos) << stderr_;
  EXPECT_EQ(Run("tylko-jeden"), 2);
  EXPECT_NE(stderr_.find("usage:"), std::string::npos);
}

}  // namespace
