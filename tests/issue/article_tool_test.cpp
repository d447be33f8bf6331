// The converter as the build runs it: exit code, messages, files left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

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
  const fs::path output = dir_ / "stdout";
  EXPECT_EQ(Run("--check " + good.string() + " " + faulty.string() + " " + missing.string() + " >" +
                output.string()),
            1);
  const auto at = [&](std::string_view place_and_problem) {
    return faulty.string() + ":" + std::string(place_and_problem) + "\n";
  };
  EXPECT_EQ(Read(output), at("2:8: '€' (U+20AC) that Mazovia cannot hold") +
                              at("2:11: '„' (U+201E) that Mazovia cannot hold") +
                              at("2:17: '”' (U+201D) that Mazovia cannot hold") + at("3:2: a tab") +
                              at("4:65: line of 66 characters, more than 64") + at("5:9: not valid UTF-8") +
                              at("5:16: not valid UTF-8") +
                              at("5:20: '€' (U+20AC) that Mazovia cannot hold"));
  EXPECT_NE(stderr_.find("14.txt: cannot read"), std::string::npos) << stderr_;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
}

TEST_F(ArticleTool, CheckOfGoodSourcesSaysNothing) {
  const fs::path a = Write("60.txt", "Ala\n\nż\n");
  const fs::path b = Write("61.txt", "");
  EXPECT_EQ(Run("--check --scramble " + a.string() + " " + b.string()), 0);
  EXPECT_EQ(stderr_, "");
  EXPECT_EQ(Run("--check"), 2);
  EXPECT_NE(stderr_.find("usage:"), std::string::npos);
}

}  // namespace
