// The tools run as a user runs them, each test in a scratch folder of
// its own: the exit code and what the tool said, files written and read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class ToolRun : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file into the scratch folder (folders on the way are made).
  std::filesystem::path Write(const std::string& name, const std::string& contents);
  static std::string Read(const std::filesystem::path& path);

  // Runs a shell command; its exit code, and its output in stdout_ and stderr_.
  int Run(const std::string& command);

  // Runs a command as Run does, held to 300 MB of memory and killed after
  // 10 s (a sanitizer build: no memory limit, 60 s): an endless input must
  // end as a message and an exit code, never as a hang or a full memory.
  int RunBounded(const std::string& command);

  // A path as one shell word.
  static std::string Quoted(const std::filesystem::path& path);

  std::filesystem::path dir_;  // the scratch folder
  std::string stdout_;
  std::string stderr_;

 private:
  std::filesystem::path captured_;  // beside the scratch folder, so it stays the test's own
};
